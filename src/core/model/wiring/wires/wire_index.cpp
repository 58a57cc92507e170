/*
 * Finds the wires at a point by narrowing from folio to line to start position. The constructor
 * copies the ends of each kept wire, then lays out ranks and starts in blocks, directly when each
 * folio's wires come together and after a grouping pass otherwise. A point look-up searches the
 * horizontal, the vertical and the shared oblique line that could hold it, and the public queries
 * filter those candidates. The copied ends do not follow later changes, while other tests read the
 * wires themselves, so these must outlive the index and stay unchanged while it is used.
 */
#include "core/model/wiring/wires/wire_index.h"

#include "core/foundation/geometry/rectangle.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace quimbel {

WireEnds WireEnds::of(const TFilBus& wire)
{
    return {wire.A1, wire.A2, wire.Folio, wire.Tipe, wire.Orientation()};
}

WireLine WireLine::of(const TFilBus& wire)
{
    return of(WireEnds::of(wire));
}

WireLine WireLine::of(const WireEnds& wire)
{
    const bool vertical = wire.A1.X == wire.A2.X;
    const bool horizontal = wire.A1.Y == wire.A2.Y;
    // A vertical from (30, 0) to (30, 80) has level 30, its X. Obliques get 0, which is also the
    // default level, so a key built from the folio alone finds them.
    const int level = vertical ? wire.A1.X : horizontal ? wire.A1.Y : 0;
    return {wire.folio, wire.orientation, level};
}

size_t qHash(WireLine line, size_t seed) noexcept
{
    return qHashMulti(seed, line.folio, int(line.orientation), line.level);
}

namespace {

/// The coordinate that orders the wires of a line.
int alongLine(const WireLine& line, TPoint point)
{
    return line.orientation == TOrientationHV::Verti ? point.Y : point.X;
}

/// How the lines of a folio are ordered, and looked for.
std::pair<int, int> lineOrder(TOrientationHV orientation, int level)
{
    // placeFolio sorts by this order and addAround searches by it. The binary search fails if the
    // two ever differ.
    return {int(orientation), level};
}

} // namespace

WireIndex::WireIndex(Wires wires, Kept kept) : wires_(std::move(wires))
{
    ranks_.reserve(wires_.size());
    starts_.reserve(wires_.size());
    // A failed first pass still leaves wires_ and ends_ complete, so only the layout has to be
    // built again.
    if (!keepAndPlace(kept))
        placeByFolio();
}

bool WireIndex::keepAndPlace(Kept kept)
{
    // Each wire is read here only: an index over thousands of folios outgrows the processor's
    // cache, and the wires lie wherever they were made.
    ends_.reserve(wires_.size());
    std::vector<int> run;
    bool inRuns = true;
    const auto placeRun = [&] {
        // Once a folio has come back, no more runs are laid out, but the loop below goes on
        // because the second pass needs every end.
        if (run.empty() || !inRuns)
            return;
        const int folio = ends_[std::size_t(run.front())].folio;
        // With folios 1, 1, 2, 1 the last run finds folio 1 already placed, and the direct layout
        // is given up.
        inRuns = !folioIds_.contains(folio);
        if (inRuns)
            placeFolio(folio, run);
        run.clear();
    };
    std::size_t keptCount = 0;
    for (std::size_t next = 0; next < wires_.size(); ++next) {
        const TFilBus* wire = wires_[next];
        if (kept == Kept::conductors && wire->IsCable())
            continue;
        if (!run.empty() && wire->Folio != ends_[std::size_t(run.front())].folio)
            placeRun();
        run.push_back(int(keptCount));
        // The kept wires move forward in the same vector. keptCount never exceeds next, so no
        // unread wire is overwritten, and a wire's rank is its place in both wires_ and ends_.
        wires_[keptCount++] = wire;
        ends_.push_back(WireEnds::of(*wire));
    }
    // A run is otherwise placed only when the next folio begins, so the last one needs its own
    // call.
    placeRun();
    wires_.resize(keptCount);
    return inRuns;
}

void WireIndex::placeByFolio()
{
    // The first pass may have placed some folios already. Their entries must go, or the folios
    // would be laid out twice.
    folioIds_.clear();
    folios_.clear();
    lines_.clear();
    ranks_.clear();
    starts_.clear();
    const ByFolio byFolio = ranksByFolio();
    auto ranks = std::span(byFolio.ranks);
    for (std::size_t folio = 0; folio < byFolio.folios.size(); ++folio) {
        const auto count = std::size_t(byFolio.sizes[folio]);
        placeFolio(byFolio.folios[folio], ranks.first(count));
        ranks = ranks.subspan(count);
    }
}

WireIndex::ByFolio WireIndex::ranksByFolio() const
{
    ByFolio byFolio;
    QHash<int, int> places;
    std::vector<int> folioOfRank(ends_.size());
    for (std::size_t rank = 0; rank < ends_.size(); ++rank) {
        const int folio = ends_[rank].folio;
        auto place = places.constFind(folio);
        if (place == places.cend()) {
            place = places.insert(folio, int(byFolio.folios.size()));
            byFolio.folios.push_back(folio);
            byFolio.sizes.push_back(0);
        }
        ++byFolio.sizes[std::size_t(*place)];
        folioOfRank[rank] = *place;
    }
    std::vector<int> next(byFolio.sizes.size());
    // Turns the sizes into the first free place of each block. For ranks on folios 5, 7, 5 the
    // sizes are 2 and 1, next starts as 0 and 2, and the ranks come out as 0, 2, 1.
    for (std::size_t folio = 1; folio < next.size(); ++folio)
        next[folio] = next[folio - 1] + byFolio.sizes[folio - 1];
    byFolio.ranks.resize(ends_.size());
    // Taking the ranks in increasing order keeps them increasing within each block.
    for (std::size_t rank = 0; rank < folioOfRank.size(); ++rank)
        byFolio.ranks[std::size_t(next[std::size_t(folioOfRank[rank])]++)] = int(rank);
    return byFolio;
}

void WireIndex::placeFolio(int folio, std::span<const int> ranks)
{
    std::vector<Placing> placing;
    placing.reserve(ranks.size());
    for (const int rank : ranks) {
        const WireEnds& ends = ends_[std::size_t(rank)];
        const WireLine line = WireLine::of(ends);
        const int first = alongLine(line, ends.A1);
        const int second = alongLine(line, ends.A2);
        // The start is the lower coordinate, whichever way the wire was drawn.
        placing.push_back({line, std::min(first, second), std::max(first, second), rank});
    }
    // The wires of a line that start at one place keep the order of the selection.
    std::ranges::sort(placing, [](const Placing& a, const Placing& b) {
        return std::tuple(lineOrder(a.line.orientation, a.line.level), a.start, a.rank) <
               std::tuple(lineOrder(b.line.orientation, b.line.level), b.start, b.rank);
    });
    const int firstLine = int(lines_.size());
    // After the sort the wires of one line are neighbours, so each pass takes one whole line and
    // hands addLine a span that is never empty.
    for (auto first = placing.begin(); first != placing.end();) {
        const auto last = std::find_if(
            first, placing.end(), [&](const Placing& wire) { return wire.line != first->line; });
        addLine(std::span(first, last));
        first = last;
    }
    folioIds_.insert(folio, int(folios_.size()));
    folios_.push_back({firstLine, int(lines_.size()) - firstLine});
}

void WireIndex::addLine(std::span<const Placing> wires)
{
    // The line begins where ranks_ now ends, so this is read before the loop appends to it.
    LineWires line{wires.front().line.orientation, wires.front().line.level, int(ranks_.size()),
                   int(wires.size())};
    for (const Placing& wire : wires) {
        ranks_.push_back(wire.rank);
        starts_.push_back(wire.start);
        // The end is widened before the subtraction, because the distance between two int
        // coordinates may not fit in an int.
        line.longest = std::max(line.longest, std::int64_t(wire.end) - wire.start);
    }
    lines_.push_back(line);
}

const WireIndex::FolioLines* WireIndex::linesOf(int folio) const
{
    const auto id = folioIds_.constFind(folio);
    return id == folioIds_.cend() ? nullptr : &folios_[std::size_t(*id)];
}

void WireIndex::addAround(const FolioLines& folio, const WireLine& line, TPoint point,
                          Ranks& found) const
{
    const auto lines =
        std::span(lines_).subspan(std::size_t(folio.firstLine), std::size_t(folio.lineCount));
    const auto order = [](const LineWires& wires) {
        return lineOrder(wires.orientation, wires.level);
    };
    const auto sought = lineOrder(line.orientation, line.level);
    const auto match = std::ranges::lower_bound(lines, sought, {}, order);
    // lower_bound gives the nearest entry that is not smaller, which may be another line when the
    // folio has no wire on this one.
    if (match == lines.end() || order(*match) != sought)
        return;
    const LineWires& wires = *match;
    const auto starts =
        std::span(starts_).subspan(std::size_t(wires.first), std::size_t(wires.count));
    // A box holds the point only if it spans its coordinate along the line, so only the wires that
    // start at most the longest extent before it can.
    const int along = alongLine(line, point);
    // With starts 0, 40 and 90 and a longest extent of 50, a point at 95 gives 45, so only the
    // wire at 90 is read. A point at 60 gives 10: the wire at 40 is read and the loop stops at 90.
    const std::int64_t earliest = along - wires.longest;
    auto start = std::ranges::lower_bound(starts, earliest, {},
                                          [](int value) { return std::int64_t(value); });
    for (; start != starts.end() && *start <= along; ++start) {
        // starts_ and ranks_ run in parallel, so the offset within the line gives the rank as
        // well.
        const int rank = ranks_[std::size_t(wires.first + (start - starts.begin()))];
        const WireEnds& ends = ends_[std::size_t(rank)];
        // The box must still be tested: a wire shorter than the longest may end before the point,
        // and an oblique must also span its Y.
        if (PointDansRectangle(point, ends.A1, ends.A2))
            found.push_back(rank);
    }
}

WireIndex::Ranks WireIndex::around(FolioPoint place) const
{
    const auto [folio, point] = place;
    Ranks found;
    const FolioLines* lines = linesOf(folio);
    if (!lines)
        return found;
    // Each wire is filed under one line and these three keys differ, so no rank is found twice.
    for (const WireLine line : {WireLine{folio, TOrientationHV::Hori, point.Y},
                                WireLine{folio, TOrientationHV::Verti, point.X}, WireLine{folio}})
        addAround(*lines, line, point, found);
    // The candidates come line by line and by start, so they are sorted to keep the promised order
    // of ranks.
    std::ranges::sort(found);
    return found;
}

WireIndex::Ranks WireIndex::through(FolioPoint place) const
{
    Ranks found = around(place);
    found.removeIf([&](int rank) { return !wires_[rank]->PointSurHV(place.point); });
    return found;
}

WireIndex::Ranks WireIndex::endingAt(FolioPoint place) const
{
    Ranks found = around(place);
    // Reads only the copied ends. A wire's box holds both its ends, so starting from around misses
    // none.
    found.removeIf([&](int rank) { return !endsOf(rank).endsAt(place.point); });
    return found;
}

int WireIndex::countPassing(FolioPoint place) const
{
    return int(std::ranges::count_if(
        around(place), [&](int rank) { return wires_[rank]->passesBetweenEnds(place.point); }));
}

std::vector<std::vector<int>> WireIndex::touchings() const
{
    std::vector<std::vector<int>> touched(wires_.size());
    for (int rank = 0; rank < size(); ++rank) {
        const TFilBus& wire = *wires_[rank];
        for (const TPoint end : {wire.A1, wire.A2}) {
            for (const int other : around({wire.Folio, end})) {
                // A wire does not pass between its ends at its own end, so it is never listed as
                // touching itself.
                if (!wires_[other]->passesBetweenEnds(end))
                    continue;
                touched[rank].push_back(other);
                // Recorded on both sides. Wires 0 to 50 and 30 to 80 each have an end inside the
                // other, so each lists the other twice, and callers must accept repeats.
                touched[other].push_back(rank);
            }
        }
    }
    for (std::vector<int>& ranks : touched)
        std::ranges::sort(ranks);
    return touched;
}

Wires conductorsOf(Wires wires)
{
    // Works on the parameter, which is the function's own copy, and keeps the order of the wires
    // that remain.
    std::erase_if(wires, std::mem_fn(&TFilBus::IsCable));
    return wires;
}

} // namespace quimbel
