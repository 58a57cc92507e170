/*
 * Searches the segments of a folio by position, counts the conductors at a point, and retypes or
 * cuts segments. Most searches hand a small predicate to `onFolio` or `firstOnFolio`, and the
 * point tests come from `TFilBus`. The counts of ends and of passing conductors feed
 * `JonctionUtile` and `CroisementFilAuPoint`. Selections from the non-const searches point at the
 * list's own segments, and `ChercherSur1Point` even turns them round, so a search can modify the
 * list.
 */
#include "core/model/wiring/wire_list.h"

#include "core/foundation/geometry/distance.h"
#include "core/model/wiring/cable_entry.h"
#include "core/model/wiring/folio_reference.h"
#include "core/model/wiring/junction.h"
#include "core/model/wiring/wire_number.h"
#include "core/model/wiring/wires/wire_caption.h"
#include "core/model/wiring/wires/wire_selection.h"

namespace quimbel {
namespace {

constexpr double unitsPerMillimetre = 100;

auto runsThrough(TPoint point)
{
    // The point is captured by value because the predicate outlives this function's parameter.
    return [point](const TFilBus& wire) { return wire.PointSurHV(point); };
}

auto hasEndAt(TPoint point)
{
    return [point](const TFilBus& wire) { return wire.endsAt(point); };
}

auto neighbourOf(const TFilBus& wire)
{
    // Keeps a reference to `wire`, which must outlive the predicate. The wire is excluded by
    // address, so a duplicate with the same ends is still a neighbour, and a copy of a wire would
    // find its original. The test is one-sided: an end of `wire` inside `other` does not count.
    return [&wire](const TFilBus& other) {
        const bool touches = wire.sharesEndWith(other) || wire.passesBetweenEnds(other.A1) ||
                             wire.passesBetweenEnds(other.A2);
        return touches && &other != &wire && other.Tipe == wire.Tipe;
    };
}

/// The conductors whose given end, once ordered, is across from the point and near it.
Wires conductorsAcross(const TListFBu& wires, TOrientationHV orientation, TPoint point, int folio,
                       int end, int maxMillimetres)
{
    // Taken by value, so that ordering the ends does not turn the segment in the list.
    return wires.onFolio(folio, [&](TFilBus wire) {
        wire.Ordonner();
        const TPoint tip = wire.Cote(end);
        const bool across =
            orientation == TOrientationHV::Hori ? tip.X == point.X : tip.Y == point.Y;
        // The tip must be straight across but not on the point, and the limit is included. With a
        // left tip at (500,1100) and a point at (500,900), the distance is 200, which passes from
        // 2 millimetres up.
        return wire.IsFil() && wire.Orientation() == orientation && across && tip != point &&
               DistancePoints(tip, point) <= maxMillimetres * unitsPerMillimetre;
    });
}

} // namespace

Wires TListFBu::passingThrough(TPoint point, int folio) const
{
    return onFolio(folio, runsThrough(point));
}

Selection<TFilBus> TListFBu::passingThrough(TPoint point, int folio)
{
    return onFolio(folio, runsThrough(point));
}

Wires TListFBu::endingAt(TPoint point, int folio) const
{
    return onFolio(folio, hasEndAt(point));
}

Selection<TFilBus> TListFBu::endingAt(TPoint point, int folio)
{
    return onFolio(folio, hasEndAt(point));
}

const TFilBus* TListFBu::ChercherFilSurUneJonction(const TJonction& junction) const
{
    return firstOnFolio(junction.Folio, runsThrough(junction.Pos));
}

const TFilBus* TListFBu::ChercherFilSurUnNumero(const TNumero& number) const
{
    return firstOnFolio(number.Folio, runsThrough(number.Pos));
}

const TFilBus* TListFBu::ChercherFilSurUnRenvoiF(const TRenvoiFolio& reference, int side) const
{
    // `side` selects both the folio and the position, so it must be a valid index into `R`.
    return firstOnFolio(reference.folioOf(side), runsThrough(reference.R[side].Pos));
}

const TFilBus* TListFBu::ChercherFilWidthSurUneJonction(const TJonction& junction) const
{
    return FilDeWidthMini(passingThrough(junction.Pos, junction.Folio));
}

Wires TListFBu::ChercherFilSurUneEntreCab(const TEntreCable& entry) const
{
    return onFolio(entry.Folio, [&](const TFilBus& wire) {
        return wire.IsFil() && (wire.PointSurHV(entry.A1) || wire.PointSurHV(entry.A2));
    });
}

const TFilBus* TListFBu::ChercherTexteProche(const TTexte& text) const
{
    return firstOnFolio(
        text.Folio, [&](const TFilBus& wire) { return wire.IsFil() && TexteProche(wire, text); });
}

Wires TListFBu::ChercherFilHoriDessous(TPoint point, int folio, int end, int maxMillimetres) const
{
    return conductorsAcross(*this, TOrientationHV::Hori, point, folio, end, maxMillimetres);
}

Wires TListFBu::ChercherFilVertiADroite(TPoint point, int folio, int end, int maxMillimetres) const
{
    return conductorsAcross(*this, TOrientationHV::Verti, point, folio, end, maxMillimetres);
}

Selection<TFilBus> TListFBu::ChercherSur1Point(TPoint point, int folio, TTipeCableFil kind,
                                               const TFilBus* except)
{
    const Selection<TFilBus> found = onFolio(folio, [&](const TFilBus& wire) {
        // `except` is compared by address; null excludes nothing.
        return wire.Tipe == kind && &wire != except && wire.endsAt(point);
    });
    for (TFilBus* wire : found) {
        // Each segment found has an end at the point, so if it is not `A1` it is already `A2`. The
        // swap changes the segment in the list itself.
        if (wire->A1 == point)
            wire->Permuter();
    }
    return found;
}

Selection<TFilBus> TListFBu::ChercherSur2Bout(const TFilBus& wire)
{
    Selection<TFilBus> found = ChercherSur1Point(wire.A1, wire.Folio, wire.Tipe, &wire);
    // A segment that joins both ends of the wire is found twice, and this second search leaves its
    // `A2` at `wire.A2`.
    std::ranges::copy(ChercherSur1Point(wire.A2, wire.Folio, wire.Tipe, &wire),
                      std::back_inserter(found));
    return found;
}

Selection<TFilBus> TListFBu::ChercherFilsVoisins(const TFilBus& wire)
{
    return onFolio(wire.Folio, neighbourOf(wire));
}

Selection<const TFilBus> TListFBu::ChercherFilsVoisins(const TFilBus& wire) const
{
    return onFolio(wire.Folio, neighbourOf(wire));
}

const TFilBus* TListFBu::PointSurFilHV(TPoint point, int folio) const
{
    return firstOnFolio(folio, [&](const TFilBus& wire) {
        // `HoriVerti` is needed because `PointSurHV` also accepts 45° segments and the ends of any
        // oblique.
        return wire.IsFil() && wire.HoriVerti() && wire.PointSurHV(point);
    });
}

const TFilBus* TListFBu::PointSurBusHV(TPoint point, int folio) const
{
    return firstOnFolio(folio, [&](const TFilBus& wire) {
        return wire.IsCable() && wire.HoriVerti() && wire.PointSurHV(point);
    });
}

bool TListFBu::hasConductorAt(TPoint point, int folio) const
{
    return std::ranges::any_of(passingThrough(point, folio), &TFilBus::IsFil);
}

int TListFBu::NombreDeFil_Bout(TPoint point, int folio) const
{
    return int(std::ranges::count_if(endingAt(point, folio), &TFilBus::IsFil));
}

int TListFBu::NombreDeFil_Entre(TPoint point, int folio) const
{
    const auto between = [&](const TFilBus& wire) {
        return wire.IsFil() && wire.passesBetweenEnds(point);
    };
    return int(onFolio(folio, between).size());
}

bool TListFBu::JonctionUtile(TPoint point, int folio) const
{
    const int through = NombreDeFil_Entre(point, folio);
    const int ending = NombreDeFil_Bout(point, folio);
    // One conductor running through needs another that passes or ends there: 1 + 1 makes a T, 2 +
    // 0 a cross. With none running through, two ends that meet are already linked, so only a third
    // makes a junction useful.
    return through > 0 ? through + ending > 1 : ending > 2;
}

bool TListFBu::CroisementFilAuPoint(TPoint point, int folio, const TListJon& junctions) const
{
    return NombreDeFil_Entre(point, folio) >= 2 && !junctions.PointSurJonction(point, folio);
}

int TListFBu::NombreConducteur() const
{
    return int(std::ranges::count_if(*this, &TFilBus::IsFil));
}

bool TListFBu::HasFilNonNumerotable(const TSetFolio& folios) const
{
    return std::ranges::any_of(*this, [&](const TFilBus& wire) {
        // A segment of no length counts as horizontal and vertical, so `IsOblique` misses it and
        // it needs its own test.
        return wire.IsFil() && (wire.IsOblique() || wire.HasLongueurNulle()) &&
               folios.contains(wire.Folio);
    });
}

// The types are taken by value: a reference to the type of a wire in this list would change when
// that wire is replaced, and the later ones would no longer match.
void TListFBu::ModifierCaracFil(TTipeCableFil kind, TCaracFil oldType, TCaracFil newType)
{
    for (TFilBus& wire : *this) {
        if (wire.Tipe == kind && wire.IsCaracIdentique(oldType))
            wire.AssignCarac(newType);
    }
}

// Works on ordered copies, so a refused cut leaves the wire as it was. After a cut, `wire` holds
// the left or lower part and the new segment the rest, with the same type and kind.
TFilBus* TListFBu::Scinder(TFilBus& wire, TPoint point)
{
    TFilBus head = wire;
    head.Ordonner();
    TFilBus tail = head;
    // A point beside a horizontal or vertical is brought level: cutting (0,0)-(1000,0) at (400,30)
    // gives (0,0)-(400,0) and (400,0)-(1000,0). `CouperEnA2` ignores obliques, so their end is set
    // directly.
    if (head.HoriVerti())
        head.CouperEnA2(point);
    else
        head.A2 = point;
    // Tested against the untouched wire. It refuses a cut at an end, which would leave a part of
    // no length, and one outside the segment. Obliques can be cut only at 45°, by a point exactly
    // on them.
    if (wire.endsAt(head.A2) || !wire.PointSurHV(head.A2))
        return nullptr;

    tail.A1 = head.A2;
    // Written before the list grows, so that the reference is not used after the insertion.
    wire = head;
    return &push_back(tail);
}

} // namespace quimbel
