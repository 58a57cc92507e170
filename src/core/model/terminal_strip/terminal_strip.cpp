/*
 * Answers questions about a strip and applies changes to it as a whole. Hit tests on connection
 * points walk the terminals and their present levels, while boxes and clicks on the strip use the
 * generated drawings, so they find nothing before generation. Folio changes, scaling, moves,
 * mirrors and rotations go through `parts()`, which gathers the name, the terminals and both lists
 * of drawings under their common base class. `Origine` is not one of those parts and has to be
 * handled apart.
 */
#include "core/model/terminal_strip/terminal_strip.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/compare.h"
#include "core/model/object/fonts.h"

#include <tuple>

namespace quimbel {

namespace {

/// The position texts are this much smaller than the numbers.
constexpr int positionFontReduction = 100;

// An empty list gives `TTaille::none()`, which callers must test before using the box.
TTaille boxOfDrawings(const std::vector<TDessinDsT>& drawings)
{
    TTaille box = TTaille::none();
    for (const TDessinDsT& drawing : drawings)
        box = UnionTailles(box, drawing.CalculerTaille());
    return box;
}

bool isInsideARectangle(TPoint point, const std::vector<TDessinDsT>& drawings)
{
    return std::ranges::any_of(drawings, [point](const TDessinDsT& drawing) {
        const bool rectangle = drawing.Tipe == TDessinSansTexte::dst_rect ||
                               drawing.Tipe == TDessinSansTexte::dst_recA;
        return rectangle && PointDansRectangle(point, drawing.A1, drawing.A2);
    });
}

// Gives null for an index outside the list or a level that is not present, so callers can pass
// unchecked values. The index is tested first because the level count is read from that terminal.
const TEtageBorne* presentLevel(const TListBorne& terminals, int index, int level)
{
    const bool present =
        terminals.IndexValide(index) && level >= 1 && level <= terminals[index].NbEtage();
    return present ? &terminals[index].Etage[level] : nullptr;
}

QString textLooksInfo(const TDimBornier::TextLooks& looks)
{
    return tr("Police: ") + TexteInfoPolice(looks.Police) + ", " + TexteAlignementH(looks.Align);
}

} // namespace

void TListBorne::TrierSelonOrdre(int code)
{
    if (code != 1)
        return;
    // `ComparerTexte` gives a negative, zero or positive result; only negative means before, so
    // equal numbers are equivalent, as a sort requires.
    sort([](const TBorne& a, const TBorne& b) {
        return ComparerTexte(a.Numero.Text, b.Numero.Text) < 0;
    });
}

TBornier::TBornier(TPaysBornier style)
{
    Option.Pays = style;
    Dim.Position.Format = {rFo, rVe, rCo};
    // Both fonts start from the same default; the position font is reduced only after this
    // assignment, which would otherwise undo it.
    Dim.Borne.Defaut.Police = Dim.Position.Defaut.Police = PoliceParDefaut();
    Dim.Position.Defaut.Police.Haut -= positionFontReduction;
}

bool TBornier::HasQueBorneSimple() const
{
    // True for an empty strip too, and a terminal without any level does not count against it.
    return std::ranges::none_of(LBorne, &TBorne::IsBorneAEtage);
}

int TBornier::NbTotalEtage(int firstIndex, int lastIndex) const
{
    int total = 0;
    // `lastIndex` is included. For an empty strip the overload without arguments passes 0 and -1,
    // so the loop does not run and the total is 0.
    for (int index = firstIndex; index <= lastIndex; ++index)
        total += LBorne[index].NbEtage();
    return total;
}

QString TBornier::NomBorne(int index, int level, const QString& separator) const
{
    // The level's own text already holds the terminal's number: "X1", ":" and "12.2" give
    // "X1:12.2".
    return name() + separator + LBorne[index].Etage[level].NumBorne.Text;
}

bool TBornier::MemeDim(const TDimBornier& other) const
{
    // Only what affects the layout is compared. Line styles, the header's visibility, alignments
    // and fonts other than the angle of the number font are left out. `std::tie` holds references,
    // so nothing is copied.
    const auto layoutOf = [](const TDimBornier& dim) {
        return std::tie(dim.EnTete.h1, dim.EnTete.h2, dim.EnTete.v1, dim.EnTete.v2, dim.Borne.h1,
                        dim.Borne.v1, dim.Borne.Defaut.Police.Angle, dim.Fractionner,
                        dim.Position.Format);
    };
    return layoutOf(Dim) == layoutOf(other);
}

bool TBornier::MemeOption(const TOptionBornier& other) const
{
    // Of the flags only the screws count. A change in automatic naming, location or final blank
    // terminals still gives true.
    return Option.Pays == other.Pays && Option.FormeDst == other.FormeDst &&
           IsVisVisible() == bool(other.Flag & fbVisVisible);
}

void TBornier::SetFolio(int folio)
{
    Folio = folio;
    for (TAvecFolio* part : parts())
        part->Folio = folio;
}

TTaille TBornier::CalculerTaille() const
{
    return UnionTailles(boxOfDrawings(LDstEnt), CalculerTailleBor());
}

TTaille TBornier::CalculerTailleEnt() const
{
    // Only the `pbFR` style has a separate header box, whereas `CalculerTaille` counts the header
    // drawings in any style.
    return Option.Pays == TPaysBornier::pbFR ? boxOfDrawings(LDstEnt) : TTaille::none();
}

TTaille TBornier::CalculerTailleBor() const
{
    return boxOfDrawings(LDstBor);
}

bool TBornier::PointSur(TPoint point) const
{
    // One box around all the blocks would also cover the gaps between them, so a split strip is
    // hit only inside one of its rectangles.
    if (IsFractionnerBloc())
        return isInsideARectangle(point, LDstEnt) || isInsideARectangle(point, LDstBor);

    const auto holds = [point](const TTaille& box) {
        return !box.isNone() && PointDansCadre(point, box);
    };
    return isDrawn() && (holds(CalculerTailleEnt()) || holds(CalculerTailleBor()));
}

TerminalLevel TBornier::PointSurBorne1(TPoint point) const
{
    for (int index = 0; index < LBorne.size(); ++index) {
        for (int level = 1; level <= LBorne[index].NbEtage(); ++level) {
            const TEtageBorne& deck = LBorne[index].Etage[level];
            // The match is exact, without tolerance, so the point must already lie on the
            // connection. Terminals are searched in list order, then levels from 1 up.
            if (deck.A1 == point || deck.A2 == point)
                return {index, level};
        }
    }
    return {};
}

bool TBornier::PointSurLaBorneA1(int index, int level, TPoint point) const
{
    const TEtageBorne* deck = presentLevel(LBorne, index, level);
    return deck && deck->A1 == point;
}

bool TBornier::PointSurLaBorneA2(int index, int level, TPoint point) const
{
    const TEtageBorne* deck = presentLevel(LBorne, index, level);
    return deck && deck->A2 == point;
}

const TBorne* TBornier::BorneProche(TPoint point) const
{
    const TBorne* nearest = nullptr;
    double shortest = std::numeric_limits<double>::max();
    for (const TBorne& terminal : LBorne) {
        for (const TEtageBorne& level : terminal.levels()) {
            // Only `A1` is measured. The strict comparison keeps the first terminal when two are
            // equally near, and a strip without levels gives null.
            if (const double distance = DistancePoints(level.A1, point); distance < shortest) {
                shortest = distance;
                nearest = &terminal;
            }
        }
    }
    return nearest;
}

QString TBornier::TexteInfo() const
{
    // `arg` applies to the translated part alone, so a strip name that contains "%1" is left as it
    // is.
    return name() + tr(", Borne: %1").arg(LBorne.size());
}

QString TBornier::TexteDimEntete() const
{
    return QStringLiteral("h1=%1, h2=%2, v1=%3, v2=%4, ")
        .arg(Dim.EnTete.h1)
        .arg(Dim.EnTete.h2)
        .arg(Dim.EnTete.v1)
        .arg(Dim.EnTete.v2);
}

QString TBornier::TexteDimBorne() const
{
    return QStringLiteral("h1=%1, v1=%2, ").arg(Dim.Borne.h1).arg(Dim.Borne.v1);
}

QString TBornier::TexteAutreBorne() const
{
    return tr("Borne (défaut): ") + textLooksInfo(Dim.Borne.Defaut);
}

QString TBornier::TexteAutrePosition() const
{
    return tr("Position (défaut): Format: ") + TexteFormatRefCroise(Dim.Position.Format) + ", " +
           textLooksInfo(Dim.Position.Defaut);
}

void TBornier::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    for (TAvecFolio* part : parts())
        part->Agrandir(Coef, Plus, direction);
}

bool TBornier::DansRectangle(TPoint A1, TPoint A2) const
{
    // The origin alone decides: a strip is taken even if its far end lies outside the rectangle.
    return PointDansRectangle(Origine, A1, A2);
}

void TBornier::Deplacer(TPoint Dep)
{
    // `Positionner` computes its offset from `Origine`, so this must move by the same amount as
    // the parts.
    Origine += Dep;
    for (TAvecFolio* part : parts())
        part->Deplacer(Dep);
}

void TBornier::Miroir2D(TPoint Paxe, bool Hori)
{
    for (TAvecFolio* part : parts())
        part->Miroir2D(Paxe, Hori);
}

void TBornier::Tourner(TPoint Paxe, int Angle)
{
    TournerPoint(Origine, Paxe, Angle);
    for (TAvecFolio* part : parts())
        part->Tourner(Paxe, Angle);
}

void TBornier::visitFonts(const FontVisitor& visit)
{
    const QString nature = tr("Bornier ") + name();
    // Each font is reported at the strip's origin, including those of the terminals.
    const auto present = [&](TPolice& font, const QString& info) {
        visit({font, nature, info, Origine});
    };
    present(Nom.Police, tr("Police du nom"));
    present(Dim.Borne.Defaut.Police, tr("Police numéro borne (défaut)"));
    present(Dim.Position.Defaut.Police, tr("Police position borne (défaut)"));
    for (TBorne& terminal : LBorne) {
        const QString which = tr("Borne") + terminal.Numero.Text + ", ";
        // A terminal is identified by its number, and its position font also by the position text
        // of level 1, whatever its level count.
        present(terminal.Numero.Police, which + tr("Numéro"));
        present(terminal.Position.Police,
                which + tr("Position") + " " + terminal.Etage[1].PosBorne.Text);
    }
}

Selection<TAvecFolio> TBornier::parts()
{
    // The pointers lead into the strip's own members and own nothing. Adding to `LDstEnt` or
    // `LDstBor` can move their elements, so the callers build this list anew each time instead of
    // keeping it.
    Selection<TAvecFolio> all{&Nom};
    const auto add = [&all](auto& list) {
        for (TAvecFolio& part : list)
            all.push_back(&part);
    };
    add(LBorne);
    add(LDstEnt);
    add(LDstBor);
    return all;
}

} // namespace quimbel
