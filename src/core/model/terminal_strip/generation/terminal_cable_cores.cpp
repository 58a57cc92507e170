#include "core/model/terminal_strip/generation/terminal_cable_cores.h"

#include "core/foundation/geometry/point.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/symbol.h"
#include "core/model/terminal_strip/generation/terminal_analysis.h"

#include <algorithm>

namespace quimbel {
namespace {

/// A pin of one of the terminals asked for.
struct PinOf {
    TPoint point;
    int terminal = 0;

    auto operator<=>(const PinOf&) const = default;
};

/// The terminals asked for, by folio and then in the order given.
std::vector<std::pair<int, int>> byFolio(std::span<const TSymbole* const> terminals)
{
    std::vector<std::pair<int, int>> folios;
    for (int index = 0; index < int(terminals.size()); ++index) {
        if (const TSymbole* terminal = terminals[std::size_t(index)])
            folios.emplace_back(terminal->Folio, index);
    }
    std::ranges::sort(folios);
    return folios;
}

/// The pins of these terminals, sorted by point, each point once for each terminal.
std::vector<PinOf> pinsOf(std::span<const TSymbole* const> terminals,
                          std::span<const std::pair<int, int>> onFolio)
{
    std::vector<PinOf> pins;
    for (const auto& [folio, terminal] : onFolio) {
        for (const TBroche& pin : terminals[std::size_t(terminal)]->LBr)
            pins.push_back({pin.Pos, terminal});
    }
    std::ranges::sort(pins);
    const auto repeated = std::ranges::unique(pins);
    pins.erase(repeated.begin(), repeated.end());
    return pins;
}

/// Gives each terminal whose pin is at `end` the wire, once, after the wires found before it.
void attach(const TFilBus* wire, TPoint end, std::span<const PinOf> pins,
            std::vector<Wires>& wiresOf)
{
    for (const PinOf& pin : std::ranges::equal_range(pins, end, {}, &PinOf::point)) {
        Wires& wires = wiresOf[std::size_t(pin.terminal)];
        if (wires.empty() || wires.back() != wire)
            wires.push_back(wire);
    }
}

/// The wires of the folio's list, in its order, that end on a pin.
void findWires(const TSchema& schema, int folio, std::span<const PinOf> pins,
               std::vector<Wires>& wiresOf)
{
    for (const TFilBus* wire : schema.ListF.onFolio(folio)) {
        if (!wire->IsFil())
            continue;
        attach(wire, wire->A1, pins, wiresOf);
        attach(wire, wire->A2, pins, wiresOf);
    }
}

std::vector<const TSymbole*> levelSymbolsOf(const TerminalAnalysis& analysis)
{
    std::vector<const TSymbole*> terminals;
    for (const TerminalAnalysis::Strip& strip : analysis.strips) {
        for (const TGenBorneFR& terminal : strip.terminals.items()) {
            for (int level = 1; level <= maxTerminalLevel; ++level) {
                if (const TSymbole* symbol = terminal.Etage[level].SymboleBorne)
                    terminals.push_back(symbol);
            }
        }
    }
    return terminals;
}

} // namespace

std::vector<std::optional<CableCore>> cableCoresOf(const TSchema& schema,
                                                   std::span<const TSymbole* const> terminals)
{
    std::vector<Wires> wiresOf(terminals.size());
    std::vector<std::optional<CableCore>> cores(terminals.size());
    const std::vector<std::pair<int, int>> folios = byFolio(terminals);
    for (auto first = folios.begin(); first != folios.end();) {
        const auto last =
            std::ranges::find_if(first, folios.end(), [folio = first->first](const auto& entry) {
                return entry.first != folio;
            });
        findWires(schema, first->first, pinsOf(terminals, {first, last}), wiresOf);
        // The folio's wires and cables are still at hand: taken in the strips' order, every
        // terminal would fetch another folio's.
        for (const auto& [folio, terminal] : std::span(first, last)) {
            const Wires& wires = wiresOf[std::size_t(terminal)];
            if (!wires.empty())
                cores[std::size_t(terminal)] = ChercherBrinCableDessous(wires, schema.ListDCa);
        }
        first = last;
    }
    return cores;
}

TerminalCableCores::TerminalCableCores(const TSchema& schema, const TerminalAnalysis& analysis)
{
    const std::vector<const TSymbole*> terminals = levelSymbolsOf(analysis);
    const std::vector<std::optional<CableCore>> cores = cableCoresOf(schema, terminals);
    cores_.reserve(qsizetype(terminals.size()));
    for (std::size_t index = 0; index < cores.size(); ++index) {
        if (const std::optional<CableCore>& found = cores[index])
            cores_.insert(terminals[index], *found);
    }
}

std::optional<CableCore> TerminalCableCores::of(const TSymbole* terminal) const
{
    const auto found = cores_.constFind(terminal);
    if (found == cores_.cend())
        return std::nullopt;
    return *found;
}

} // namespace quimbel
