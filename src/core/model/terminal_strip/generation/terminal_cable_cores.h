#pragma once

#include "core/model/wiring/wires/attached_wires.h"

#include <QHash>

#include <optional>
#include <span>
#include <vector>

namespace quimbel {

class TSchema;
class TSymbole;
struct TerminalAnalysis;

/// For each terminal symbol, the cable core under the wires that end on its pins, as a walk over
/// the wires of its folio finds it; none for a null terminal. Each folio's wires are walked once
/// for all the terminals on it, not once for each.
std::vector<std::optional<CableCore>> cableCoresOf(const TSchema& schema,
                                                   std::span<const TSymbole* const> terminals);

/// The cable core of every terminal symbol of an analysis, found once for the run: the check of
/// cables across strips and the cable symbols read the same wires, which at the size of a large
/// schematic are out of the caches by the second walk. Holds pointers into the schematic: found
/// again after objects were deleted.
class TerminalCableCores {
public:
    TerminalCableCores(const TSchema& schema, const TerminalAnalysis& analysis);

    /// None for a terminal whose wires stand on no core, or that the analysis does not hold.
    std::optional<CableCore> of(const TSymbole* terminal) const;

private:
    QHash<const TSymbole*, CableCore> cores_;
};

} // namespace quimbel
