/*
 * Transforms, resizes and queries one copper pad, and searches lists of pads. A pad holds a size
 * for each copper side and one for its hole; `Face` and `FaceIdem` decide which copper size
 * counts, and FaceDessin and DimFace turn them into that choice. Equal-sided shapes take their
 * height from L, so their H may be stale until SynchroniserDimension writes it. Eccentric shapes
 * are handled by arithmetic on TForme, which therefore has to keep its two families of four
 * adjacent and in the same order of sides.
 */
#include "core/model/footprint/pad.h"

#include "core/foundation/geometry/distance.h"

#include <cmath>

namespace quimbel {

namespace {

/// The order of the four eccentric shapes of each family.
enum EccentricSide { offLeft, offRight, offBottom, offTop, eccentricSideCount };
using SideMap = std::array<EccentricSide, eccentricSideCount>;

// Holds only for an eccentric shape; a lower one such as fRect would give a negative index.
// fExcRaD gives (12 - 7) % 4 = 1, offRight.
EccentricSide eccentricSideOf(const TDimPastille& size)
{
    return EccentricSide((int(size.Forme) - int(TForme::fExcReG)) % eccentricSideCount);
}

void mapEccentricSide(TDimPastille& size, const SideMap& map)
{
    // Taking the side away leaves the first shape of the family, so plain stays plain and rounded
    // stays rounded: with right mapped to bottom, fExcRaD goes 12 - 1 + 2 = 13, fExcRaB.
    if (size.isEccentric())
        size.Forme = TForme(int(size.Forme) - eccentricSideOf(size) + map[eccentricSideOf(size)]);
}

bool isOffSideways(const TDimPastille& size)
{
    return eccentricSideOf(size) <= offRight;
}

/// Halves go to the even integer.
int nearestFraction(int length, double fraction)
{
    return int(std::lrint(length * fraction));
}

/// What remains of an eccentric rectangle beside its hole.
void takeEccentricRest(TDimPastille& size, const TDimPastille& former)
{
    if (!former.isEccentricRectangle())
        return;
    size.L = isOffSideways(former) ? 8 * nearestFraction(former.L, 0.1) : former.L;
    size.H = isOffSideways(former) ? former.H : 8 * nearestFraction(former.H, 0.1);
}

// The comparison is strict: a hole as wide as the copper does not fit.
bool holeFits(const TDimPastille& hole, const TDimPastille& copper)
{
    return hole.L < copper.L && (hole.isEqualSided() || hole.H < copper.height());
}

} // namespace

bool TDimPastille::isEqualSided() const
{
    using enum TForme;
    return Forme == fRonde || Forme == fCarre || Forme == fHexa || Forme == fOcto;
}

void TPastille::Tourner(TPoint Paxe, int Angle)
{
    TAvecPosition::Tourner(Paxe, Angle);
    // Has to come before the swap: a round pad with L 100 and a stale H of 0 would otherwise end
    // up with L 0.
    SynchroniserDimension();
    for (TDimPastille* size : {&DimCu, &DimCo, &DimTP})
        std::swap(size->L, size->H);
    for (TDimPastille* size : {&DimCu, &DimCo})
        mapEccentricSide(*size, {offTop, offBottom, offLeft, offRight});
}

void TPastille::Miroir2D(TPoint Paxe, bool Hori)
{
    TAvecPosition::Miroir2D(Paxe, Hori);
    for (TDimPastille* size : {&DimCu, &DimCo}) {
        mapEccentricSide(*size, Hori ? SideMap{offRight, offLeft, offBottom, offTop}
                                     : SideMap{offLeft, offRight, offTop, offBottom});
    }
}

void TPastille::Miroir3D(TPoint Paxe, bool Hori)
{
    TAvecPosition::Miroir2D(Paxe, Hori);
    // Sizes shared by both sides are levelled from the side in use, so that the right one is found
    // once InverserFace has changed the face.
    if (!FaceIdem)
        std::swap(DimCu, DimCo);
    else if (IsCMSCo())
        DimCu = DimCo;
    else
        DimCo = DimCu;
}

void TPastille::InverserFace()
{
    if (IsCMS())
        Face = {IsCMSCu() ? TFace::fCo : TFace::fCu};
}

// The pad keeps its own faces, which select what is copied: a one-sided pad takes only that side's
// size and leaves `FaceIdem` alone. The hole is copied in every case.
void TPastille::AssignForme(const TPastille& source)
{
    if (FaceDessin() == TFace::fCuCo) {
        FaceIdem = source.FaceIdem;
        DimCu = source.DimCu;
        DimCo = FaceIdem ? source.DimCu : source.DimCo;
    } else if (IsCMSCu()) {
        DimCu = source.DimCu;
    } else if (IsCMSCo()) {
        DimCo = source.DimCo;
    }
    DimTP = source.DimTP;
}

void TPastille::AssignGerber(const TPastille& source)
{
    Gerber = source.Gerber;
    DGerber = source.DGerber;
}

void TPastille::DefinirCommeStrap(int diameter, int hole)
{
    // Starting from a default pad resets whatever is not copied below, such as the number, the
    // net, the name and the faces.
    TPastille round;
    round.Pos = Pos;
    round.DimCu = round.DimCo = {diameter, diameter};
    round.DimTP = {hole, hole};
    round.AssignGerber(*this);
    round.Autre = Autre;
    *this = round;
}

void TPastille::DefinirCommeTrouPos(int hole)
{
    // Added to the diameter, so the copper extends 25 beyond the hole all round.
    constexpr int ring = 50;
    DefinirCommeStrap(checkedAdd(hole, ring), hole);
}

TRepeatPa TPastille::Repeter(const TPastille& next) const
{
    return {next, checkedSub(next.Numero, Numero), next.Pos - Pos};
}

void TPastille::SynchroniserDimension()
{
    if (FaceDessin() == TFace::fCuCo && FaceIdem)
        DimCo = DimCu;
    for (TDimPastille* size : {&DimCu, &DimCo, &DimTP})
        size->H = size->height();
}

void TPastille::ModifierTaille(const TOptionModifPastille& option)
{
    // The checked subtraction also covers the smallest integer, which has no positive counterpart.
    const int change = option.Augmenter ? option.AValeur : checkedSub(0, option.AValeur);
    for (int* length : {&DimCu.L, &DimCu.H, &DimCo.L, &DimCo.H})
        *length = checkedAdd(*length, change);
}

void TPastille::ModifierTailleTP(int change)
{
    // A hole stops at 0 instead of turning negative: 30 changed by -50 gives 0, which DimTPValide
    // refuses.
    for (int* length : {&DimTP.L, &DimTP.H})
        *length = std::max(0, checkedAdd(*length, change));
}

void TPastille::ModifierFormeC(bool smaller)
{
    for (TDimPastille* size : {&DimCu, &DimCo}) {
        const int side =
            smaller ? std::min(size->L, size->height()) : std::max(size->L, size->height());
        *size = {side, side, TForme::fCarre};
    }
}

void TPastille::ModifierFormeCR()
{
    // Only the shape changes, so an eccentric pad becomes a rectangle of the same size, centred on
    // `Pos`.
    for (TDimPastille* size : {&DimCu, &DimCo})
        size->Forme = size->isEqualSided() ? TForme::fCarre : TForme::fRect;
}

void TPastille::ModifierFormeRA()
{
    for (TDimPastille* size : {&DimCu, &DimCo}) {
        if (size->Forme == TForme::fRectA)
            size->Forme = TForme::fRect;
        else if (size->isEccentric())
            size->Forme = TForme(int(TForme::fExcReG) + eccentricSideOf(*size));
    }
}

// Cuts off the tenth centred on the hole and returns the other eight tenths as a pad without a
// hole. Off to the left with L 100, this pad becomes 20 wide, from -10 to 10, and the rest is 80
// wide, centred at 50, from 10 to 90.
TPastille TPastille::splitEccentric(TDimPastille& side)
{
    // `side` refers to a size of this very pad, so the old sizes, the direction and the move must
    // be read before it is overwritten.
    const TPastille former = *this;
    const bool sideways = isOffSideways(side);
    const int shift = nearestFraction(sideways ? side.L : side.H, 0.5);
    const std::array<TPoint, eccentricSideCount> moves{
        {{shift, 0}, {-shift, 0}, {0, -shift}, {0, shift}}};
    const TPoint move = moves[eccentricSideOf(side)];
    side = {2 * nearestFraction(side.L, sideways ? 0.1 : 0.5),
            2 * nearestFraction(side.H, sideways ? 0.5 : 0.1), TForme::fRect};

    // A copy, so the added pad keeps the number and net of this one.
    TPastille rest = *this;
    takeEccentricRest(rest.DimCu, former.DimCu);
    takeEccentricRest(rest.DimCo, former.DimCo);
    rest.DimTP.L = rest.DimTP.H = 0;
    rest.Deplacer(move);
    return rest;
}

// Rounded eccentric shapes are left whole unless ModifierFormeRA has made them plain first. With
// `FaceIdem` on both sides, `DimCu` alone is split, as it stands for both.
std::vector<TPastille> TPastille::ModifierExcentre()
{
    const bool both = FaceDessin() == TFace::fCuCo;
    std::vector<TPastille> added;
    if ((both || IsCMSCu()) && DimCu.isEccentricRectangle())
        added.push_back(splitEccentric(DimCu));
    if (((both && !FaceIdem) || IsCMSCo()) && DimCo.isEccentricRectangle())
        added.push_back(splitEccentric(DimCo));
    return added;
}

TFace TPastille::FaceDessin() const
{
    using enum TFace;
    // The comparisons are exact: a pad that is also on another layer gives fNone, although
    // IsNormal may hold.
    return Face == TSetFace{fCu, fCo} ? fCuCo : IsCMSCu() ? fCu : IsCMSCo() ? fCo : fNone;
}

const TDimPastille& TPastille::DimFace(TFace face) const
{
    return face == TFace::fCo && !(IsNormal() && FaceIdem) ? DimCo : DimCu;
}

bool TPastille::DimValide() const
{
    return holeFits(DimTP, DimCu) && (FaceIdem || holeFits(DimTP, DimCo));
}

bool TPastille::PointProche(TPoint point, int trackWidth, TFace face) const
{
    using enum TForme;
    const TDimPastille& size = DimFace(face);
    const bool oblong = size.Forme == fRect || size.Forme == fRectA || size.Forme == fEli;
    // The reach is half the track plus half the land, by the shorter side if oblong: a track of 20
    // gives 40 for a 100 by 60 rectangle and 60 for a circle of 100.
    const double reach = oblong ? checkedAdd(trackWidth, std::min(size.L, size.H)) / 2
                                : checkedAdd(trackWidth, size.L) / 2.0;
    return DistancePoints(point, Pos) < reach;
}

bool TPastille::PbGerberMacro(TFace face) const
{
    using enum TForme;
    const TFace drawn = FaceDessin();
    if (drawn == TFace::fNone || (drawn != TFace::fCuCo && drawn != face))
        return false;
    const TDimPastille& size = drawn == TFace::fCo ? DimCo : DimCu;
    return DimTP.Forme != fRonde && (size.isEccentric() || size.Forme == fRectA ||
                                     size.Forme == fFreinT1 || size.Forme == fFreinT2);
}

// `except` is recognised by its address, so it must point into `pads`. The first of equally near
// pads wins, and the result is valid only as long as the list is not changed.
const TPastille* LaPlusProche(const TListPas& pads, TPoint point, const TPastille* except)
{
    const TPastille* nearest = nullptr;
    for (const TPastille& pad : pads) {
        if (&pad != except &&
            (!nearest || DistancePoints(point, pad.Pos) < DistancePoints(point, nearest->Pos)))
            nearest = &pad;
    }
    return nearest;
}

int NumeroMax(const TListPas& pads)
{
    int largest = 0;
    for (const TPastille& pad : pads)
        largest = std::max(largest, pad.Numero);
    return largest;
}

int NumeroMin(const TListPas& pads)
{
    int smallest = std::numeric_limits<int>::max();
    for (const TPastille& pad : pads)
        smallest = std::min(smallest, pad.Numero);
    return smallest;
}

} // namespace quimbel
