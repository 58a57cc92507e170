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

WireIndex::WireIndex(Wires wires) : wires_(std::move(wires))
{
    for (int rank = 0; rank < size(); ++rank)
        byLine_[WireLine::of(*wires_[rank])].push_back(rank);
}

WireIndex::Ranks WireIndex::around(FolioPoint place) const
{
    const auto [folio, point] = place;
    Ranks found;
    for (const WireLine line : {WireLine{folio, TOrientationHV::Hori, point.Y},
                                WireLine{folio, TOrientationHV::Verti, point.X}, WireLine{folio}}) {
        const auto ranks = byLine_.constFind(line);
        if (ranks == byLine_.cend())
            continue;
        for (const int rank : *ranks) {
            if (PointDansRectangle(point, wires_[rank]->A1, wires_[rank]->A2))
                found.push_back(rank);
        }
    }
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
