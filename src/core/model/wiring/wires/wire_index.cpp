#include "core/model/wiring/wires/wire_index.h"

#include "core/foundation/geometry/rectangle.h"

#include <span>

namespace quimbel {

WireLine WireLine::of(const TFilBus& wire)
{
    const int level = wire.IsVertical() ? wire.A1.X : wire.IsHorizontal() ? wire.A1.Y : 0;
    return {wire.Folio, wire.Orientation(), level};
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

} // namespace

WireIndex::WireIndex(Wires wires, Kept kept) : wires_(std::move(wires))
{
    // Each wire is read once, its kind with its ends: an index over thousands of folios outgrows
    // the processor's cache.
    const std::vector<Extent> extents = placeOnLines(kept);
    groupByLine(extents);
    for (LineWires& line : lines_)
        sortAlongLine(line, extents);
}

std::vector<WireIndex::Extent> WireIndex::placeOnLines(Kept kept)
{
    std::vector<Extent> extents;
    extents.reserve(wires_.size());
    std::size_t keptCount = 0;
    for (std::size_t next = 0; next < wires_.size(); ++next) {
        const TFilBus* wire = wires_[next];
        if (kept == Kept::conductors && wire->IsCable())
            continue;
        wires_[keptCount++] = wire;
        const WireLine line = WireLine::of(*wire);
        auto id = lineIds_.constFind(line);
        if (id == lineIds_.cend()) {
            id = lineIds_.insert(line, int(lines_.size()));
            lines_.emplace_back();
        }
        ++lines_[std::size_t(*id)].count;
        const int first = alongLine(line, wire->A1);
        const int second = alongLine(line, wire->A2);
        extents.push_back({*id, std::min(first, second), std::max(first, second)});
    }
    wires_.resize(keptCount);
    return extents;
}

void WireIndex::groupByLine(const std::vector<Extent>& extents)
{
    int first = 0;
    for (LineWires& line : lines_) {
        line.first = first;
        first += line.count;
    }
    ranks_.resize(wires_.size());
    starts_.resize(wires_.size());
    std::vector<int> next(lines_.size());
    for (int rank = 0; rank < size(); ++rank) {
        const auto line = std::size_t(extents[std::size_t(rank)].line);
        ranks_[std::size_t(lines_[line].first + next[line]++)] = rank;
    }
}

void WireIndex::sortAlongLine(LineWires& line, const std::vector<Extent>& extents)
{
    const auto ranks = std::span(ranks_).subspan(std::size_t(line.first), std::size_t(line.count));
    const auto extentOf = [&](int rank) -> const Extent& { return extents[std::size_t(rank)]; };
    std::ranges::stable_sort(ranks, {}, [&](int rank) { return extentOf(rank).start; });
    for (std::size_t place = 0; place < ranks.size(); ++place) {
        const Extent& extent = extentOf(ranks[place]);
        starts_[std::size_t(line.first) + place] = extent.start;
        line.longest = std::max(line.longest, std::int64_t(extent.end) - extent.start);
    }
}

void WireIndex::addAround(const WireLine& line, TPoint point, Ranks& found) const
{
    const auto id = lineIds_.constFind(line);
    if (id == lineIds_.cend())
        return;
    const LineWires& wires = lines_[std::size_t(*id)];
    const auto starts =
        std::span(starts_).subspan(std::size_t(wires.first), std::size_t(wires.count));
    // A box holds the point only if it spans its coordinate along the line, so only the wires that
    // start at most the longest extent before it can.
    const int along = alongLine(line, point);
    const std::int64_t earliest = along - wires.longest;
    auto start = std::ranges::lower_bound(starts, earliest, {},
                                          [](int value) { return std::int64_t(value); });
    for (; start != starts.end() && *start <= along; ++start) {
        const int rank = ranks_[std::size_t(wires.first + (start - starts.begin()))];
        if (PointDansRectangle(point, wires_[rank]->A1, wires_[rank]->A2))
            found.push_back(rank);
    }
}

WireIndex::Ranks WireIndex::around(FolioPoint place) const
{
    const auto [folio, point] = place;
    Ranks found;
    for (const WireLine line : {WireLine{folio, TOrientationHV::Hori, point.Y},
                                WireLine{folio, TOrientationHV::Verti, point.X}, WireLine{folio}})
        addAround(line, point, found);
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
    found.removeIf([&](int rank) { return !wires_[rank]->endsAt(place.point); });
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
                if (!wires_[other]->passesBetweenEnds(end))
                    continue;
                touched[rank].push_back(other);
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
    std::erase_if(wires, std::mem_fn(&TFilBus::IsCable));
    return wires;
}

} // namespace quimbel
