/*
 * Edits and measures a footprint: its pads, its drawn parts (contours, arcs, zones and texts), its
 * numbered fields and its origin. Moves and turns apply to all of them together, while mirroring
 * treats the pads apart because they have two ways to be mirrored. The boxes are built up from an
 * empty one and leave out the fields, and the centres and the placing of the fields rest on them.
 * `Divers` records the turn, the mirror state and the face, which the visibility tests read, so
 * `SetDiversFace` must follow a change of the pads' faces.
 */
#include "core/model/footprint/footprint.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/foundation/style/fonts.h"
#include "core/foundation/text/characters.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

/// A field stays upright, so it is its centre that moves.
void moveFieldCentre(TChamp& field, auto&& move)
{
    const TPoint size = TailleTextePolice(field.Text, field.Police);
    const TPoint half{size.X / 2, size.Y / 2};
    TPoint centre = field.Pos + half;
    move(centre);
    field.Pos = centre - half;
}

TTaille boxAround(TPoint centre, TPoint half = {})
{
    const TPoint low = centre - half;
    const TPoint high = centre + half;
    return {low.X, low.Y, high.X, high.Y};
}

TPoint middleOfFootprintBox(const TTaille& box)
{
    return box.isNone() ? TPoint() : box.Min() + TPoint{box.width() / 2, box.height() / 2};
}

} // namespace

// Pads are left out, so that each caller decides how to treat them.
void TComposant::forEachDrawnPart(auto& self, auto&& visit)
{
    std::ranges::for_each(self.LCo, visit);
    std::ranges::for_each(self.LAr, visit);
    std::ranges::for_each(self.LZo, visit);
    std::ranges::for_each(self.LTe, visit);
}

void TComposant::InitChamp()
{
    constexpr int margin = 762;
    Origine = {margin, margin};
    // Everything in `Divers` but the `ID` goes back to its default, the turn and mirror state
    // included.
    Divers = {.ID = Divers.ID};
    // Fields are numbered from 1 and stacked 300 apart, at Y 812, 1112 and so on. Each one is
    // replaced whole, so the texts must be set after the loop.
    for (int number = 1; number <= fieldCount; ++number)
        Champ[number] = {.Pos = {margin, 512 + 300 * number}, .Visible = number <= 2};
    Champ[1].Text = tr("Nom");
    Champ[2].Text = tr("Valeur");
}

void TComposant::InitColor()
{
    for (TChamp& field : Champ)
        field.Police.Color = clBlack;
}

void TComposant::MasquerChampVide()
{
    for (TChamp& field : Champ) {
        if (field.Visible && TexteBlanc(field.Text)) {
            field.Visible = false;
            field.Text.clear();
        }
    }
}

void TComposant::SupprimerContour()
{
    LCo.clear();
    LAr.clear();
    LZo.clear();
}

// Each field is placed from the one before it, so the loop must go upwards. With field 1 at Y 1000
// and font heights of 300 and 200, field 2 lands at 1300 and field 3 at 1500. Hidden fields take
// up room too.
void TComposant::PlacerChampSousChamp1()
{
    for (int number = 2; number <= fieldCount; ++number)
        Champ[number].Pos = Champ[number - 1].Pos + TPoint{0, Champ[number - 1].Police.Haut};
}

void TComposant::PlacerChampDessous()
{
    // With nothing to measure, field 1 stays where it is and the others are still stacked under
    // it.
    if (const TTaille box = CalculerTailleExact(); !box.isNone())
        Champ[1].Pos = {box.Xmin, box.Ymax};
    PlacerChampSousChamp1();
}

// One pad, contour, arc or zone in the rectangle is enough; texts and fields are not tested.
bool TComposant::DansRectangle(TPoint A1, TPoint A2) const
{
    const auto holdsOne = [&](const auto& parts) {
        return std::ranges::any_of(
            parts, [&](const TVisible& part) { return part.DansRectangle(A1, A2); });
    };
    return holdsOne(LPa) || holdsOne(LCo) || holdsOne(LAr) || holdsOne(LZo);
}

void TComposant::Deplacer(TPoint Dep)
{
    const auto move = [Dep](TVisible& part) { part.Deplacer(Dep); };
    forEachDrawnPart(*this, move);
    std::ranges::for_each(LPa, move);
    for (TChamp& field : Champ)
        field.Pos += Dep;
    Origine += Dep;
}

void TComposant::Tourner(TPoint Paxe, int Angle)
{
    const auto turn = [=](TVisible& part) { part.Tourner(Paxe, Angle); };
    forEachDrawnPart(*this, turn);
    std::ranges::for_each(LPa, turn);
    // Only field 1 follows the turn. The others are stacked under it again, so any separate
    // placing of theirs is lost.
    moveFieldCentre(Champ[1], [=](TPoint& centre) { TournerPoint(centre, Paxe, Angle); });
    PlacerChampSousChamp1();
    TournerPoint(Origine, Paxe, Angle);
    // Turns add up: 270 then 180 gives 450, stored as 90. The remainder keeps its sign, so -90
    // from 0 stays -90.
    Divers.Trf[0] = checkedAdd(Divers.Trf[0], Angle) % 360;
}

// Does not touch the pads: `Miroir2D` and `Miroir3D` mirror them in their own way, then call this
// for the rest.
void TComposant::Miroir(TPoint Paxe, bool Hori)
{
    forEachDrawnPart(*this, [=](TVisible& part) { part.Miroir2D(Paxe, Hori); });
    for (TChamp& field : Champ)
        moveFieldCentre(field, [=](TPoint& centre) { MiroirPoint(centre, Paxe, Hori); });
    MiroirPoint(Origine, Paxe, Hori);
    // A flag and not a count, as a second mirroring cancels the first.
    Divers.Trf[1] = Divers.Trf[1] == 0 ? 1 : 0;
}

void TComposant::Miroir2D(TPoint Paxe, bool Hori)
{
    for (TPastille& pad : LPa)
        pad.Miroir2D(Paxe, Hori);
    Miroir(Paxe, Hori);
}

void TComposant::Miroir3D(TPoint Paxe, bool Hori)
{
    for (TPastille& pad : LPa)
        pad.Miroir3D(Paxe, Hori);
    Miroir(Paxe, Hori);
}

TTaille TComposant::CalculerTailleCadre() const
{
    TTaille box = TTaille::none();
    forEachDrawnPart(*this,
                     [&](const auto& part) { box = UnionTailles(box, part.CalculerTaille()); });
    for (const TPastille& pad : LPa)
        box = UnionTailles(box, boxAround(pad.Pos));
    return box;
}

TTaille TComposant::CalculerTaillePa(TFace face) const
{
    TTaille box = TTaille::none();
    for (const TPastille& pad : LPa)
        box = UnionTailles(box, boxAround(pad.Pos, {pad.DimXMax(face) / 2, pad.DimYMax(face) / 2}));
    return box;
}

TTaille TComposant::CalculerTailleExact() const
{
    return UnionTailles(CalculerTailleCadre(),
                        UnionTailles(CalculerTaillePa(TFace::fCu), CalculerTaillePa(TFace::fCo)));
}

TPoint TComposant::Centre() const
{
    return middleOfFootprintBox(CalculerTailleExact());
}

// Uses the pads' dimensions on `fCu` alone, and gives the default point when there are no pads.
TPoint TComposant::CentrePa() const
{
    return middleOfFootprintBox(CalculerTaillePa(TFace::fCu));
}

bool TComposant::IsDessinComplexe() const
{
    constexpr int mostSimpleParts = 1000;
    return NombreContour() > mostSimpleParts;
}

TColor TComposant::Couleur() const
{
    if (!LCo.empty())
        return LCo.front().Color;
    if (!LAr.empty())
        return LAr.front().Trait.Color;
    return LZo.empty() ? clBlack : LZo.front().Trait.Color;
}

std::optional<int> TComposant::LargeurContour1() const
{
    if (!LCo.empty())
        return LCo.front().Width;
    return LAr.empty() ? std::nullopt : std::optional(LAr.front().Trait.Width);
}

// Without pads the face already recorded is kept. A single pad that differs is enough for
// `fMixte`: one on both faces beside one on `fCu` alone fails all three tests.
void TComposant::SetDiversFace()
{
    if (LPa.empty())
        return;
    const auto allAre = [this](bool onCopper, bool onComponents) {
        return std::ranges::all_of(LPa, [=](const TPastille& pad) {
            return pad.IsSurFace(TFace::fCu) == onCopper &&
                   pad.IsSurFace(TFace::fCo) == onComponents;
        });
    };
    Divers.Face = allAre(true, true)    ? TFace::fCuCo
                  : allAre(true, false) ? TFace::fCu
                  : allAre(false, true) ? TFace::fCo
                                        : TFace::fMixte;
    if (Divers.Face == TFace::fMixte)
        std::ranges::for_each(LPa, &TPastille::SynchroniserDimension);
}

bool TComposant::IsVisibleP(const TCVis& view) const
{
    return view.Past &&
           ((isOnBothSides() && view.Face != TSetFace()) || view.Face.contains(Divers.Face));
}

bool TComposant::IsVisibleC(const TCVis& view) const
{
    return (view.ContourCu && (isOnBothSides() || Divers.Face == TFace::fCu)) ||
           (view.ContourCo && (isOnBothSides() || Divers.Face == TFace::fCo));
}

// A footprint on both sides answers for `fCo` alone here, whereas `IsVisibleP` accepts it as soon
// as any face is shown.
bool TComposant::IsVisibleSurFace(TSetFace faces) const
{
    if (Divers.Face == TFace::fCu)
        return faces.contains(TFace::fCu);
    return (isOnBothSides() || Divers.Face == TFace::fCo) && faces.contains(TFace::fCo);
}

} // namespace quimbel
