#pragma once

#include "core/model/wiring/wire_list.h"

#include <functional>

namespace quimbel {

enum class WireOrder {
    LeftThenTop,
    TopThenLeft,
    LongestFirst,
    /// Horizontals from the bottom up, verticals from the left: the order of a cable's cores.
    AcrossCable,
    FolioThenLeft,
    FolioThenTop,
};

/// Stable.
void sortWires(Wires& wires, WireOrder order);
/// The same, leaving out the wires that `keep` refuses in the same reading of each wire.
void sortWires(Wires& wires, WireOrder order, const std::function<bool(const TFilBus&)>& keep);

/// The first among equals; null when there is none.
const TFilBus* FilDeWidthMini(const Wires& wires);
const TFilBus* FilLePlusLong(const Wires& wires);

/// The width that they all have, if there are any and they do.
std::optional<int> EpaisseurFil_Identique(const Wires& wires);
/// The usual width when there is no wire.
int EpaisseurFil_Min(const Wires& wires);
int EpaisseurFil_Max(const Wires& wires);

bool CaracFilTousIdentique(const Wires& wires);
bool FilSurMemeFolio(const Wires& wires);

/// The top-left point of the wires on the lowest of their folios.
TPoint PositionOrigine(const Wires& wires);

} // namespace quimbel
