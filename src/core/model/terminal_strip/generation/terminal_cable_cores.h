#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/wiring/wires/attached_wires.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace quimbel {

class TSchema;
class TSymbole;

/// The cable core under the wires that end on a terminal symbol's pins, as a walk over the wires
/// of its folio finds it. Each folio's wires are indexed by their ends once, at its first terminal,
/// so that a folio of many wires is not walked again for each of its terminals.
///
/// The index does not follow the wires: make a new one after they change.
class TerminalCableCores {
public:
    explicit TerminalCableCores(const TSchema& schema) : schema_(schema) {}

    std::optional<CableCore> coreOf(const TSymbole& terminal);

private:
    struct WireEnd {
        TPoint point;
        int wire = 0; ///< Its place among the folio's conductors.

        auto operator<=>(const WireEnd&) const = default;
    };

    /// A folio's conductors, in the order of the folio's list, and their ends sorted by point.
    struct FolioWires {
        Wires wires;
        std::vector<WireEnd> ends;
    };

    const FolioWires& wiresOn(int folio);
    Wires wiresEndingOn(const FolioWires& folio, const TSymbole& terminal) const;

    const TSchema& schema_;
    std::unordered_map<int, FolioWires> folios_;
};

} // namespace quimbel
