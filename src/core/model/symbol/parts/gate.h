#pragma once

#include <array>

namespace quimbel {

/// One of the identical functions of a device, such as a gate of a logic circuit.
struct TPorte {
    static constexpr int slotCount = 20;
    static constexpr int noPin = -1;

    /// The number that each pin of the symbol takes in this gate.
    std::array<int, slotCount> Table;

    TPorte() { Table.fill(noPin); }

    bool operator==(const TPorte&) const = default;

    static void fields(auto& line, auto& self)
    {
        for (auto& pinNumber : self.Table)
            line(pinNumber);
        line.reserved();
    }
};

} // namespace quimbel
