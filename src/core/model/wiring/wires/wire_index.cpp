#include "core/model/wiring/wires/wire_index.h"

#include "core/foundation/geometry/rectangle.h"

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

WireIndex::WireIndex(Wires wires) : wires_(std::move(wires))
{
    for (int rank = 0; rank < size(); ++rank)
        byLine_[WireLine::of(*wires_[rank])].ranks.push_back(rank);
    for (auto line = byLine_.begin(); line != byLine_.end(); ++line)
        sortAlongLine(line.key(), line.value());
}

void WireIndex::sortAlongLine(const WireLine& line, LineWires& wires) const
{
    const auto start = [&](int rank) {
        return std::min(alongLine(line, wires_[rank]->A1), alongLine(line, wires_[rank]->A2));
    };
    std::ranges::stable_sort(wires.ranks, {}, start);
    for (const int rank : wires.ranks) {
        wires.starts.push_back(start(rank));
        const int end =
            std::max(alongLine(line, wires_[rank]->A1), alongLine(line, wires_[rank]->A2));
        wires.longest = std::max(wires.longest, std::int64_t(end) - wires.starts.back());
    }
}

void WireIndex::addAround(const WireLine& line, TPoint point, Ranks& found) const
{
    const auto wires = byLine_.constFind(line);
    if (wires == byLine_.cend())
        return;
    // A box holds the point only if it spans its coordinate along the line, so only the wires that
    // start at most the longest extent before it can.
    const int along = alongLine(line, point);
    const std::int64_t earliest = along - wires->longest;
    auto start = std::ranges::lower_bound(wires->starts, earliest, {},
                                          [](int value) { return std::int64_t(value); });
    for (; start != wires->starts.end() && *start <= along; ++start) {
        const int rank = wires->ranks[start - wires->starts.begin()];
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
