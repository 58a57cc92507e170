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
        found.atEnd[wire->A1].push_back(position);
        if (wire->A2 != wire->A1)
            found.atEnd[wire->A2].push_back(position);
    }
    return found;
}

/// In the folio's order, each once, as the walk over the folio gives them.
Wires TerminalCableCores::wiresEndingOn(const FolioWires& folio, const TSymbole& terminal) const
{
    std::vector<int> positions;
    for (const TBroche& pin : terminal.LBr) {
        if (const auto ends = folio.atEnd.find(pin.Pos); ends != folio.atEnd.end())
            positions.insert(positions.end(), ends->second.begin(), ends->second.end());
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
