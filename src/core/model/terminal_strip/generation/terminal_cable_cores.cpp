#include "core/model/terminal_strip/generation/terminal_cable_cores.h"

#include "core/model/schematic/schematic.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

std::optional<CableCore> TerminalCableCores::coreOf(const TSymbole& terminal)
{
    return ChercherBrinCableDessous(wiresEndingOn(wiresOn(terminal.Folio), terminal),
                                    schema_.ListDCa);
}

const TerminalCableCores::FolioWires& TerminalCableCores::wiresOn(int folio)
{
    const auto [entry, added] = folios_.try_emplace(folio);
    FolioWires& found = entry->second;
    if (!added)
        return found;
    for (const TFilBus* wire : schema_.ListF.onFolio(folio)) {
        if (!wire->IsFil())
            continue;
        const int position = int(found.wires.size());
        found.wires.push_back(wire);
        found.ends.push_back({wire->A1, position});
        if (wire->A2 != wire->A1)
            found.ends.push_back({wire->A2, position});
    }
    std::ranges::sort(found.ends);
    return found;
}

/// In the folio's order, each once, as the walk over the folio gives them.
Wires TerminalCableCores::wiresEndingOn(const FolioWires& folio, const TSymbole& terminal) const
{
    std::vector<int> positions;
    for (const TBroche& pin : terminal.LBr) {
        const auto ends = std::ranges::equal_range(folio.ends, pin.Pos, {}, &WireEnd::point);
        for (const WireEnd& end : ends)
            positions.push_back(end.wire);
    }
    std::ranges::sort(positions);
    const auto repeated = std::ranges::unique(positions);
    positions.erase(repeated.begin(), repeated.end());
    Wires wires;
    wires.reserve(positions.size());
    for (const int position : positions)
        wires.push_back(folio.wires[std::size_t(position)]);
    return wires;
}

} // namespace quimbel
