/*
 * Tidies a wire list: drops segments that have no length or repeat another, joins straight runs,
 * and proposes the junctions that T meetings lack. To merge, RunMerger first groups the useful
 * wires by line and notes the points that must remain ends, then lengthens wires in place and
 * collects those they absorb. The list itself is shortened only after the merge has finished,
 * because the merger works with plain pointers to its wires.
 */
#include "core/model/wiring/wires/wire_cleanup.h"

#include "core/model/symbol/symbol_list.h"
#include "core/model/wiring/wires/wire_index.h"

#include <set>
#include <tuple>

namespace quimbel {
namespace {

using WireSet = QSet<const TFilBus*>;

/// The wires that are identical to an earlier one.
WireSet repeatsAmong(const Selection<TFilBus>& wires)
{
    std::set<std::tuple<int, TTipeCableFil, TPoint, TPoint>> seen;
    WireSet repeats;
    for (const TFilBus* wire : wires) {
        // Sorting the ends makes the direction irrelevant: a wire from 0 to 50 and one from 50 to
        // 0 have the same key. Width, colour and style are not compared, so the first wire keeps
        // its own.
        const auto [low, high] = std::minmax(wire->A1, wire->A2);
        if (!seen.emplace(wire->Folio, wire->Tipe, low, high).second)
            repeats.insert(wire);
    }
    return repeats;
}

/// Merges the straight runs of some wires, and tells which wires are then superfluous.
class RunMerger {
public:
    RunMerger(const Selection<TFilBus>& wires, const TListSym& symbols, const TListJon& junctions)
        : superfluous_(repeatsAmong(wires))
    {
        Wires kept;
        for (TFilBus* wire : wires) {
            // Wires of no length and repeats enter neither the lines nor the index, so they can be
            // no partner and anchor no point.
            if (wire->HasLongueurNulle())
                superfluous_.insert(wire);
            if (superfluous_.contains(wire))
                continue;
            kept.push_back(wire);
            lines_[WireLine::of(*wire)].push_back(wire);
        }
        // The anchors are taken from the wires as they lie before any merge, and merge() relies on
        // them being complete.
        anchorBends(WireIndex(kept), junctions);
        anchorPins(kept, symbols);
    }

    WireSet merge()
    {
        for (const Selection<TFilBus>& line : std::as_const(lines_)) {
            // Going from the last wire back, the last of a run survives with its own width and
            // colour and absorbs the others.
            for (auto wire = line.rbegin(); wire != line.rend(); ++wire) {
                if (superfluous_.contains(*wire))
                    continue;
                // A longer wire may reach a new partner, so the search starts again after each
                // join. With 0 to 10, 10 to 20 and 20 to 30 in list order, the last becomes 10 to
                // 30, then 0 to 30. Each partner is marked superfluous and never chosen again, so
                // the loop ends.
                while (const TFilBus* partner = partnerOf(**wire, line)) {
                    **wire = joined(**wire, *partner);
                    superfluous_.insert(partner);
                }
            }
        }
        return superfluous_;
    }

private:
    /// Without a junction, a wire that leaves the line holds on only by the end that it shares.
    void anchorBends(const WireIndex& index, const TListJon& junctions)
    {
        for (const TFilBus* wire : index.wires()) {
            for (const TPoint end : {wire->A1, wire->A2}) {
                const auto leavesLine = [&](int rank) {
                    // Only a wire of the same kind counts, so a cable that ends here does not keep
                    // two conductors apart.
                    return index[rank].Tipe == wire->Tipe && !index[rank].isParallelTo(*wire);
                };
                if (std::ranges::any_of(index.endingAt({wire->Folio, end}), leavesLine) &&
                    !junctions.PointSurJonction(end, wire->Folio))
                    anchors_.insert({wire->Folio, end});
            }
        }
    }

    void anchorPins(const Wires& wires, const TListSym& symbols)
    {
        // The folios are gathered in a set first, so the symbols of each are walked once however
        // many wires it has.
        QSet<int> folios;
        for (const TFilBus* wire : wires)
            folios.insert(wire->Folio);
        for (const int folio : folios) {
            for (const TSymbole* symbol : symbols.onFolio(folio)) {
                for (const TBroche& pin : symbol->LBr)
                    anchors_.insert({folio, pin.Pos});
            }
        }
    }

    /// From its top end or, on a horizontal, from its left end.
    static TFilBus joined(TFilBus wire, const TFilBus& partner)
    {
        // The extremes of the four ends fit wires that touch, overlap or contain one another. The
        // result is the copy of the first wire, so its other attributes are kept.
        const auto [first, last] =
            std::ranges::minmax({wire.A1, wire.A2, partner.A1, partner.A2}, {},
                                [](TPoint end) { return std::pair(end.Y, end.X); });
        wire.A1 = first;
        wire.A2 = last;
        return wire;
    }

    bool keepsAnchors(const TFilBus& wire, const TFilBus& partner) const
    {
        const TFilBus whole = joined(wire, partner);
        return std::ranges::none_of(
            std::array{wire.A1, wire.A2, partner.A1, partner.A2}, [&](TPoint end) {
                // Only an end that would fall inside the merged wire matters. With 0 to 10 and 10
                // to 20, an anchor at 10 forbids the merge, while one at 0 does not.
                return !whole.endsAt(end) && anchors_.contains({wire.Folio, end});
            });
    }

    /// The first that continues the wire, else the first that overlaps it.
    const TFilBus* partnerOf(const TFilBus& wire, const Selection<TFilBus>& line) const
    {
        const TFilBus* overlapping = nullptr;
        for (const TFilBus* other : line) {
            // The parallel test is needed for obliques, which share one line entry per folio
            // whatever their slope.
            const bool continues = other->sharesEndWith(wire) && other->isParallelTo(wire);
            // Once an overlap is remembered, only a continuation can still change the answer, so
            // further overlaps are not tested.
            if (!continues && (overlapping || !other->CoupantEnIAvec(wire)))
                continue;
            // A wire shares its ends with itself, so it must be excluded by address.
            if (other == &wire || other->Tipe != wire.Tipe || superfluous_.contains(other) ||
                !keepsAnchors(wire, *other))
                continue;
            if (continues)
                return other;
            overlapping = other;
        }
        return overlapping;
    }

    QHash<WireLine, Selection<TFilBus>> lines_;
    QSet<FolioPoint> anchors_; ///< Points that must remain the end of a wire.
    WireSet superfluous_;
};

void removeWires(TListFBu& wires, const WireSet& unwanted)
{
    // The set holds addresses, so the test compares the identity of each element and not its
    // content.
    if (!unwanted.empty())
        wires.removeIf([&](const TFilBus& wire) { return unwanted.contains(&wire); });
}

} // namespace

int OptimiserNul(TListFBu& wires)
{
    return wires.removeIf(std::mem_fn(&TFilBus::HasLongueurNulle));
}

int OptimiserSuperpose(TListFBu& wires)
{
    const WireSet repeats = repeatsAmong(wires.pointers());
    removeWires(wires, repeats);
    return int(repeats.size());
}

void OptimiserAngle(TListFBu& wires, const TListSym& symbols, const TListJon& junctions)
{
    removeWires(wires, RunMerger(wires.pointers(), symbols, junctions).merge());
}

void OptimiserAngle(TListFBu& wires, const TListSym& symbols, const TListJon& junctions, int folio)
{
    removeWires(wires, RunMerger(wires.onFolio(folio), symbols, junctions).merge());
}

std::vector<TJonction> PlacerJonctionSiFilEnT(const TListFBu& wires, int folio,
                                              const TListJon& junctions)
{
    const WireIndex index(conductorsOf(wires.onFolio(folio)));
    const auto touchings = index.touchings();
    // Holds the existing junctions and those proposed below, so a point where several wires meet
    // gets one junction, even though touchings lists each meeting from both sides.
    QSet<TPoint> dotted;
    for (const TJonction* junction : junctions.onFolio(folio))
        dotted.insert(junction->Pos);

    std::vector<TJonction> missing;
    for (int rank = 0; rank < index.size(); ++rank) {
        for (const int other : touchings[rank]) {
            // The touchings also include wires that overlap in line, so the T is tested here
            // before a junction is proposed.
            const auto meeting = index[rank].CoupantEnTAvec(index[other]);
            if (!meeting || dotted.contains(*meeting))
                continue;
            dotted.insert(*meeting);
            missing.emplace_back(*meeting, folio, index[rank].Width);
        }
    }
    return missing;
}

} // namespace quimbel
