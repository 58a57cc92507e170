/*
 * Keeps the two ends of a conductor that continues on another folio, and the list operations on
 * such references. The grab methods decide which sides take part in a gesture: Deplacer then moves
 * each grabbed side, while scaling, mirroring, turning and the rectangle test use the active side
 * alone. Both sides share one font, one type and one line style. Indexing the list takes two
 * calls, Preparer and then Realiser, with a refresh of the texts by the caller in between.
 */
#include "core/model/wiring/folio_reference.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/fonts.h"
#include "core/model/symbol/parts/pin.h"

namespace quimbel {
namespace {

constexpr int referenceBoxSide = 500;
constexpr int facingDistance = 800;

// Up, down and other values pass through unchanged.
TSens leftRightSwapped(TSens direction)
{
    if (direction == TSens::droite)
        return TSens::gauche;
    return direction == TSens::gauche ? TSens::droite : direction;
}

QString sideDescription(const TRenvoiFolio& reference, int index, const QString& folioText,
                        TSens shownDirection)
{
    const T1RenvoiFolio& side = reference.R[index];
    const QString text = tr("Fo=%1, %2, \"%3\", Auto=%4, Sens=%5, Larg.=%6")
                             .arg(folioText, TexteCoordonnees(side.Pos), side.Text,
                                  TexteBooleen(side.IsAuto, BooleanWords::VraiFaux),
                                  TextePositionCote(shownDirection), QString::number(side.Width));
    if (reference.IsTypeStandard())
        return text;
    return text + (index == 1 ? tr(", Tenant=") : tr(", Aboutissant=")) + side.TA.Text.Valeur;
}

QString textAndDevice(const TRenvoiFolio& reference, int index)
{
    const T1RenvoiFolio& side = reference.R[index];
    return reference.IsTypeTA() ? side.Text + " ( " + side.TA.Text.Valeur + " )" : side.Text;
}

} // namespace

bool TRenvoiFolio::operator==(const TRenvoiFolio& other) const
{
    // The fields are listed by hand to leave the gesture state out, so a new saved field must be
    // added here too, or changes to it go unnoticed.
    return Folio == other.Folio && Folio2 == other.Folio2 && R == other.R &&
           Police == other.Police && TypeRF == other.TypeRF && Trait == other.Trait;
}

void TRenvoiFolio::remapFolios(const FolioMap& map)
{
    Folio = map(Folio);
    Folio2 = map(Folio2);
}

void TRenvoiFolio::visitFonts(const FontVisitor& visit)
{
    const auto nature = [] { return tr("Renvoi de folio"); };
    const auto info = [this] { return R[1].Text + ", " + R[2].Text; };
    // The shared font is visited once, at the position of side 1. The info function reads the
    // texts through this, so it must not outlive the reference.
    visit({Police, nature, info, R[1].Pos});
}

void TRenvoiFolio::grabSidesOn(int folio)
{
    DepR1 = Folio == folio;
    DepR2 = Folio2 == folio;
    // Side 2 becomes active only when it is grabbed alone. With both sides on the folio, or
    // neither, side 1 is active.
    RActif = DepR2 && !DepR1 ? 2 : 1;
}

bool TRenvoiFolio::grabSidesIn(int folio, TPoint corner1, TPoint corner2)
{
    // Each side is tested against its own folio, so a reference with both ends on one folio can
    // have both grabbed, or just the one inside the rectangle.
    DepR1 = Folio == folio && PointDansRectangle(R[1].Pos, corner1, corner2);
    DepR2 = Folio2 == folio && PointDansRectangle(R[2].Pos, corner1, corner2);
    RActif = DepR2 && !DepR1 ? 2 : 1;
    return DepR1 || DepR2;
}

void TRenvoiFolio::Agrandir(double Coef, bool Plus, TDirHV)
{
    // The direction is ignored, and the other side stays where it is even when it is grabbed.
    AgrandirPoint(R[RActif].Pos, Plus, Coef);
}

bool TRenvoiFolio::DansRectangle(TPoint corner1, TPoint corner2) const
{
    return PointDansRectangle(GetRActif().Pos, corner1, corner2);
}

void TRenvoiFolio::Deplacer(TPoint Dep)
{
    if (DepR1)
        R[1].Pos += Dep;
    if (DepR2)
        R[2].Pos += Dep;
}

void TRenvoiFolio::Miroir2D(TPoint Paxe, bool Hori)
{
    MiroirPoint(R[RActif].Pos, Paxe, Hori);
}

void TRenvoiFolio::Tourner(TPoint Paxe, int Angle)
{
    TournerPoint(R[RActif].Pos, Paxe, Angle);
}

TTaille TRenvoiFolio::CalculerTaille(int side) const
{
    return TailleCarre(R[side].Pos, referenceBoxSide);
}

bool TRenvoiFolio::IsTypeTA_Actualisable() const
{
    // One automatic device name is enough, even if the other was typed in.
    return IsTypeTA() && (R[1].TA.Text.IsAuto || R[2].TA.Text.IsAuto);
}

void TRenvoiFolio::ForcerTypeEnStd(TColor colour)
{
    TypeRF = TTypeRenvoiFolio::trfStandard;
    Police.Color = Trait.ColorT = colour;
}

void TRenvoiFolio::ForcerTypeEnTA(TColor colour)
{
    TypeRF = TTypeRenvoiFolio::trfTA_SansCadre;
    Police.Color = Trait.ColorT = colour;
    // Both device names become automatic again, which gives up names that were set by hand.
    ForcerTypeTATextAuto();
}

void TRenvoiFolio::ForcerTypeTATextAuto()
{
    R[1].TA.Text.IsAuto = R[2].TA.Text.IsAuto = true;
}

// Copies the devices with their frames, and the font. The type, line, texts and positions stay as
// they are, so the caller changes the type itself if it should follow.
void TRenvoiFolio::Assign_TA(const TRenvoiFolio& source)
{
    R[1].TA = source.R[1].TA;
    R[2].TA = source.R[2].TA;
    Police = source.Police;
}

// The side is placed 800 units from the other, in the direction the other one faces. For side 1,
// with an arrival stored as droite, the swap gives gauche and the start lands 800 to the left of
// the arrival. For side 2 the start's direction is used as stored.
void TRenvoiFolio::MettreEnFace(int side)
{
    const T1RenvoiFolio& other = R[side == 1 ? 2 : 1];
    // The arrival names left and right the other way round.
    const TSens direction = side == 1 ? leftRightSwapped(other.Sens) : other.Sens;
    // Values from sensNonValide onwards give no direction to go in, so the position is left alone.
    if (direction < TSens::sensNonValide)
        R[side].Pos = other.Pos + vectorToward(direction, facingDistance);
}

TOrientationHV TRenvoiFolio::OrientationDesFilsVoisins(int side) const
{
    // A side that points up or down has its neighbouring wires spread out horizontally; any other
    // direction counts as sideways.
    const bool upright = R[side].Sens == TSens::haut || R[side].Sens == TSens::bas;
    return upright ? TOrientationHV::Hori : TOrientationHV::Verti;
}

QString TRenvoiFolio::TexteInfo(const QString& folioText1, const QString& folioText2,
                                int code) const
{
    switch (code) {
    case 0:
        return sideDescription(*this, 1, folioText1, R[1].Sens) + " / " +
               sideDescription(*this, 2, folioText2, leftRightSwapped(R[2].Sens)) + " / " +
               TexteInfoPolice(Police);
    case 1:
        return tr("Renvoi de folio %1 <> %2").arg(R[1].Text, R[2].Text);
    case 11:
        return sideDescription(*this, 1, folioText1, R[1].Sens);
    case 12:
        return sideDescription(*this, 2, folioText2, R[2].Sens);
    case 20:
        return tr("Tenant=%1, Aboutissant=%2").arg(R[1].TA.Text.Valeur, R[2].TA.Text.Valeur);
    case 21:
        return tr("Départ: %1").arg(textAndDevice(*this, 1));
    case 22:
        return tr("Arrivée: %1").arg(textAndDevice(*this, 2));
    default:
        return {};
    }
}

// Completes a line that ends before the later fields. The device names become automatic and the
// frames lose their default size and automatic sizing, unlike in a newly made reference. Type and
// line style are not touched.
void TRenvoiFolio::takeOldDefaults()
{
    Trait.ColorT = clRed;
    R[1].TA =
        R[2].TA = {.Text = {.Valeur = {}, .IsAuto = true}, .Cadre = {.Dim = {}, .IsAuto = false}};
}

Selection<TRenvoiFolio> TListRen::FiltrerSelonFolio(int folio, int side)
{
    return onFolio(folio, [&](const TRenvoiFolio& each) { return each.folioOf(side) == folio; });
}

int TListRen::NbRenvoiSurFolio(int folio, int side) const
{
    // The count compares the folio of the asked side, so a reference that touches the folio only
    // by its other side is left out, and one with both sides there counts once.
    return int(std::ranges::count(onFolio(folio), folio,
                                  [&](const TRenvoiFolio* each) { return each->folioOf(side); }));
}

int TListRen::NbRenvoiFolioTypeTA() const
{
    return int(std::ranges::count_if(*this, &TRenvoiFolio::IsTypeTA));
}

void TListRen::AjouterIncrementFolio(int increment)
{
    remapFolios([increment](int folio) { return checkedAdd(folio, increment); });
}

void TListRen::AutoriserDeplacer(bool allowed)
{
    for (TRenvoiFolio& reference : *this)
        reference.AutoriserDeplacer(allowed);
}

void TListRen::sortByFolios()
{
    sort([](const TRenvoiFolio& a, const TRenvoiFolio& b) {
        // A reference from folio 2 to 5 comes before one from 3 to 1; the second folio matters
        // only when the first is equal.
        return std::pair(a.Folio, a.Folio2) < std::pair(b.Folio, b.Folio2);
    });
}

// Marks the texts as automatic so that the refresh which follows replaces them, including ranks
// left by an earlier indexing.
void TListRen::IndexerEtTexteLibre_Preparer()
{
    for (TRenvoiFolio* reference : select(std::mem_fn(&TRenvoiFolio::IsTypeStandard)))
        reference->R[1].IsAuto = reference->R[2].IsAuto = true;
}

void TListRen::IndexerEtTexteLibre_Realiser()
{
    // Sorting has to come first, because the rank is the position in the sorted list. The list
    // keeps this new order afterwards.
    sortByFolios();
    journal().Texte(tr("Liste des renvois de folios modifiés: "), clBlack, fsBold);
    int rank = 0;
    for (TRenvoiFolio& reference : *this) {
        // References of the other types use up a rank as well: for a standard, a TA and another
        // standard one, the texts get ranks 1 and 3.
        ++rank;
        if (!reference.IsTypeStandard())
            continue;
        auto& [start, arrival] = reference.R;
        // Taken before the loop below changes both texts, as the journal shows them before and
        // after.
        const QString before = start.Text + " / " + arrival.Text;
        for (T1RenvoiFolio* side : {&start, &arrival}) {
            side->Text.prepend(TexteDeuxChiffres(rank) + ' ');
            // Without this, the next refresh would overwrite the rank just added.
            side->IsAuto = false;
        }
        // A single arg call fills all the places at once, so a "%1" within a user's text is not
        // taken for a placeholder.
        journal().Texte(tr("%1: Avant: %2: Après: %3 / %4")
                            .arg(reference.TexteInfo({}, {}, 1), before, start.Text, arrival.Text));
    }
}

QString TexteTypeRenvoiFolio(TTypeRenvoiFolio type, bool inFull)
{
    if (type == TTypeRenvoiFolio::trfStandard)
        return tr("Standard");
    if (type == TTypeRenvoiFolio::trfTA_AvecCadre)
        return tr("Tenant/Aboutissant avec cadre");
    // Only the frameless type has a short form; inFull makes no difference to the other two.
    return inFull ? tr("Tenant/Aboutissant sans cadre") : tr("Tenant/Aboutissant");
}

} // namespace quimbel
