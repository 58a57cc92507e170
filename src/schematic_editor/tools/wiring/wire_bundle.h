#pragma once

#include "core/foundation/geometry/point.h"

#include <array>

namespace quimbel::zarvel {

/// How the ends of parallel wires line up: square, staggered either way, or left where they are.
enum class TOrientPFil { poD, po45D, po45G, poNone };

struct T1PFil {
    TPoint A1;
    TPoint A2;
};

/// One horizontal or vertical run of parallel wires.
struct TPFil {
    static constexpr int capacity = 5;

    int NbFil = capacity;
    int EntreAxeX = 0; ///< The spacing of vertical wires.
    int EntreAxeY = 0;
    TOrientPFil OrientDebut = TOrientPFil::poD;
    TOrientPFil OrientFin = TOrientPFil::poD;
    T1PFil Axe;
    std::array<T1PFil, capacity> Fil;

    /// Places the wires from the axis and the two shapes.
    void CalculerPFil();

    /// The end is square while the pointer is among the wires, and else slants for a turn.
    void shapeEndToward(TPoint pointer);

    /// Starts the next run where this one ends.
    void advance();
};

} // namespace quimbel::zarvel
