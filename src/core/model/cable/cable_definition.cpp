/*
 * Measures, moves, scales, turns and describes one cable mark, a segment from A1 to A2 with a
 * frame or a fan of cores. Methods that depend on the direction of the segment build CableAxes
 * from the current points, so those points must be up to date first. PositionRepere feeds
 * CalculerTaille, which Centrer measures before it passes a move on to Positionner and Deplacer.
 * Positions are absolute, so a point added to the class has to be considered in Deplacer, Agrandir
 * and Tourner as well.
 */
#include "core/model/cable/cable_definition.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/list_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/cable/cable_axes.h"
#include "core/model/object/fonts.h"

namespace quimbel {

namespace {

constexpr int defaultCableWidth = 40;

QString sideCaption(TSens side)
{
    // The captions follow the numeric order of TSens, with an empty one at index 4. Outside the
    // list value() gives an empty string, so an unexpected side does not read past the end.
    return QStringList{tr("haut"), tr("bas"), tr("droite"), tr("gauche"), {}, tr("centré")}.value(
        int(side));
}

/// Stretches the box from the segment over the designator's frame.
void includeFrame(TTaille& box, const TDefCable& cable)
{
    const CableAxes axes(cable);
    const TPoint halfWidth = axes.across(cable.Cadre.Taille.Y / 2);
    const TPoint end = cable.A1 - axes.along(cable.Cadre.Taille.X);
    box = UnionTailles(box, TailleDeuxPoints(end - halfWidth, end + halfWidth));
}

void includeFan(TTaille& box, const TDefCable& cable)
{
    const CableAxes axes(cable);
    // Only the line through the tips of the cores is added, A + B past the start of the fan, or
    // 400 + 800 = 1200 by default. The union stretches the box over what lies between it and the
    // segment.
    const TPoint teeth =
        fanStart(cable) + axes.along(checkedAdd(cable.Dimension.A, cable.Dimension.B));
    box = UnionTailles(box, TailleDeuxPoints(teeth, teeth + axes.across(fanSpan(cable))));
}

} // namespace

TDefCable::TDefCable(int folio)
{
    constexpr TPoint firstText{400, 800};
    constexpr int linePitch = 300;
    Folio = folio;
    Trait.Width = defaultCableWidth;
    Brin.Police = PoliceParDefaut();

    TPolice level = PoliceParDefaut();
    level.Angle = 0;
    // The designator starts visible at (400, 800). The fields start hidden below it at a pitch of
    // 300, so field 1 stands at Y 1100 and field 6 at Y 2600.
    Repere = {{}, firstText, true, level, alignCentre};
    for (int field = 1; field <= fieldCount; ++field)
        Champ[field] = {{}, firstText + TPoint{0, linePitch * field}, false, level};
}

bool TDefCable::IsValide() const
{
    return HoriVerti() && !HasLongueurNulle();
}

bool TDefCable::hasEllipticShield() const
{
    return TypeDefCable == TTypeDefCable::tdc_blinde_Ellipse ||
           TypeDefCable == TTypeDefCable::tdc_blinde_Ellipse_Trait;
}

// Names the drawn kinds one by one, so the reserved shielded values count as unshielded and get
// neither shield nor frame in cableShapes.
bool TDefCable::isShielded() const
{
    return hasEllipticShield() || TypeDefCable == TTypeDefCable::tdc_blinde_Rectangle ||
           TypeDefCable == TTypeDefCable::tdc_blinde_Rectangle_Trait;
}

bool TDefCable::CadreChoixVisible() const
{
    return TypeDefCable == TTypeDefCable::tdc_simple || isShielded();
}

bool TDefCable::holdsDesignator() const
{
    return TypeDefCable == TTypeDefCable::tdc_simple_rectangle ||
           TypeDefCable == TTypeDefCable::tdc_AvecES;
}

TPoint TDefCable::PositionRepere() const
{
    const CableAxes axes(*this);
    // Without a visible frame, or without axes to measure along, the designator stays at its own
    // stored position.
    if (!Cadre.Visible || !axes)
        return Repere.Pos;

    // Half a font height across the segment, so that the middle of the text, not its top, falls on
    // the axis.
    const TPoint toTextTop = axes.across(-(Repere.Police.Haut / 2));
    if (holdsDesignator())
        return PointMilieu() + toTextTop;
    // The middle of the frame that cableShapes draws: with the default length of 1000 it lies 400
    // + 500 = 900 from A1, on the side away from A2.
    if (CadreChoixVisible())
        return A1 - axes.along(frameGap + Cadre.Taille.X / 2) + toTextTop;
    return Repere.Pos;
}

TTaille TDefCable::CalculerTaille() const
{
    TTaille box = TailleDeuxPoints(A1, A2);
    // With the frame hidden, only the anchor of the designator is taken in. Like the visible
    // fields below, it counts as a point, whatever the length of its text.
    if (Cadre.Visible)
        includeFrame(box, *this);
    else
        EtendreTaille(box, PositionRepere());
    if (TypeDefCable == TTypeDefCable::tdc_AvecES)
        includeFan(box, *this);
    for (const TChamp& field : Champ) {
        if (field.Visible)
            EtendreTaille(box, field.Pos);
    }
    return box;
}

TPoint TDefCable::Positionner(TPoint middle)
{
    const TPoint move = middle - PointMilieu();
    Deplacer(move);
    return move;
}

TPoint TDefCable::Centrer(const TTaille& frame)
{
    // Adding the move to the present middle makes Positionner subtract it again, so the mark
    // shifts by exactly centringMove and the caller gets that move back.
    return Positionner(PointMilieu() + centringMove(CalculerTaille(), frame));
}

void TDefCable::ModifierLongueur(int length)
{
    // A1 stays and only A2 moves. Cores and texts keep their places, and nothing changes when the
    // axes do not fit the definition.
    if (const CableAxes axes(*this); axes.fits(*this))
        A2 = A1 + axes.along(length);
}

void TDefCable::MasquerChampVide()
{
    std::ranges::for_each(Champ, MasquerChampSansTexte);
}

void TDefCable::RecopierChamps(TDefCable& target) const
{
    for (int field = 1; field <= fieldCount; ++field) {
        // The field is copied whole and its position put back, so a member added to TChamp is
        // carried over without a change here.
        const TPoint position = target.Champ[field].Pos;
        target.Champ[field] = Champ[field];
        target.Champ[field].Pos = position;
    }
}

void TDefCable::AssignCarac(const TDefCable& source)
{
    Brin.Police = source.Brin.Police;
    Repere.Police = source.Repere.Police;
    for (int field = 1; field <= fieldCount; ++field)
        Champ[field].Police = source.Champ[field].Police;
    Trait = source.Trait;
}

QString TDefCable::TexteInfo(const QString& folioText, int code) const
{
    // Made in one allocation: the journals of the duplicate designators write one per cable.
    const auto withNotation = [this] {
        // Designator W1 with the cores 1-2 gives "W1 ( 1-2 )".
        return joined({Repere.Text, u" ( ", Brin.Notation, u" )"});
    };
    switch (code) {
    case 1:
        return folioText + ", " + Repere.Text + tr(": Pos=") + TexteCoordonnees(A1) +
               TexteCoordonnees(A2);
    case 2:
        return withNotation();
    case 3:
        // One arg() call with all the strings fills every place in a single pass; that overload
        // takes only strings, hence the conversion of the count.
        return tr("Nb de brins: %1, A=%2mm, B=%3mm, C=%4mm, D=%5mm, %6")
            .arg(QString::number(Dimension.NbBrin), millimetreText(Dimension.A),
                 millimetreText(Dimension.B), millimetreText(Dimension.C),
                 millimetreText(Dimension.D), sideCaption(Dimension.PosCable));
    case 4:
        return TexteExtremiteDefCable(Extremite);
    case 5:
        return joined({folioText, u": ", withNotation()});
    default:
        return {};
    }
}

QString TDefCable::TexteInfo_MEF()
{
    return tr("Le trait,\rLes polices du repère et des champs.");
}

QString TDefCable::TexteChamp(const TChamp& field)
{
    // The text of the field comes from the user and may itself hold "%2". Filling all places in
    // one call leaves such a sequence as it is, where chained calls would replace it.
    return tr("%1, Pos.=%2, Vis.=%3, %4, %5")
        .arg(field.Text, TexteCoordonnees(field.Pos),
             TexteBooleen(field.Visible, BooleanWords::VraiFaux), TexteAlignementH(field.AlignH),
             TexteInfoPolice(field.Police));
}

void TDefCable::Agrandir(double Coef, bool Plus, TDirHV direction)
{
    // The corners and the cores scale in the given direction only. The lengths, heights and text
    // positions further down ignore it.
    for (TPoint* point : {&A1, &A2, &A3, &A4})
        AgrandirPointSens(*point, Plus, direction, Coef);
    for (TBrinCable& core : LBrinC)
        AgrandirPointSens(core.Pos, Plus, direction, Coef);
    for (int* length : {&Dimension.A, &Dimension.B, &Dimension.C, &Dimension.D, &Cadre.Taille.X,
                        &Cadre.Taille.Y, &Brin.Police.Haut, &Trait.Width})
        AgrandirEntier(*length, Plus, Coef);

    const auto scale = [&](TChamp& text) {
        AgrandirPoint(text.Pos, Plus, Coef);
        AgrandirEntier(text.Police.Haut, Plus, Coef);
    };
    scale(Repere);
    std::ranges::for_each(Champ, scale);
}

void TDefCable::Deplacer(TPoint Dep)
{
    // Everything that has a position moves by the same amount, which keeps frame, fan and cores in
    // place relative to the segment.
    for (TPoint* point : {&A1, &A2, &A3, &A4, &Repere.Pos})
        *point += Dep;
    for (TChamp& field : Champ)
        field.Pos += Dep;
    for (TBrinCable& core : LBrinC)
        core.Pos += Dep;
}

void TDefCable::Tourner(TPoint Paxe, int Angle)
{
    for (TPoint* point : {&A1, &A2, &A3, &A4})
        TournerPoint(*point, Paxe, Angle);

    const CableAxes axes(*this);
    // A segment without axes has its points turned already, but its sides keep their values.
    if (!axes)
        return;
    const auto turned = [](TSens side) {
        return std::array{TSens::droite, TSens::gauche, TSens::haut, TSens::bas}[int(side)];
    };
    Cadre.Orientation = turned(Cadre.Orientation);
    // The lookup has four entries and no range check, so this test must hold back centre, the
    // default of PosCable, which is none of the four sides.
    if (axes.isAcross(Dimension.PosCable))
        Dimension.PosCable = turned(Dimension.PosCable);
}

void TDefCable::visitFonts(const FontVisitor& visit)
{
    visit({Repere.Police, tr("Nom ") + Repere.Text, {}, Repere.Pos});
    for (int number = 1; number <= fieldCount; ++number) {
        TChamp& field = Champ[number];
        // The call to arg() binds before the "+", so it sees only the caption, and a "%1" inside
        // the designator stays untouched.
        visit({field.Police, tr("Câble ") + Repere.Text + tr(": Champ %1").arg(number), field.Text,
               field.Pos});
    }
}

QString TexteTypeDefCable(TTypeDefCable type)
{
    using enum TTypeDefCable;
    switch (type) {
    case tdc_simple_rectangle:
        return tr("Simple ( rect. arrondi )");
    case tdc_blinde_Ellipse:
        return tr("Blindé ( Ellipse )");
    case tdc_blinde_Ellipse_Trait:
        return tr("Blindé ( Ellipse + Trait )");
    case tdc_blinde_Rectangle:
        return tr("Blindé ( Rectangle )");
    case tdc_blinde_Rectangle_Trait:
        return tr("Blindé ( Rectangle + Trait )");
    case tdc_AvecES:
    case tdc_AvecES_futur1:
        return tr("Câble avec entrées et sorties");
    default:
        // The first five values all read as simple, reserved ones included. Other reserved values,
        // such as tdc_blinde_Ellipse_futur2, get an empty text.
        return type <= tdc_simple_futur4 ? tr("Simple") : QString();
    }
}

QString TexteExtremiteDefCable(TExtremiteDefCable end)
{
    return end == TExtremiteDefCable::ta_Tenant ? tr("Tenant") : tr("Aboutissant");
}

} // namespace quimbel
