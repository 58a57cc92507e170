#pragma once

#include "core/model/wiring/wire_list.h"

namespace quimbel {

class TSymbole;

/// A wire on a pin of a symbol, with what must follow when the symbol moves.
struct TLiaisonFS {
    bool AutoConnect = false; ///< Both ends of `F1` are on pins of the symbol.
    TFilBus* F1 = nullptr;    ///< Its `A2` is on the pin.
    TFilBus* F2 = nullptr;    ///< Continues `F1`: its `A2` is at `F1`'s `A1`.
    bool F1H = false;         ///< How `F1` lay before the move.
    bool F1V = false;
    TJonction* J1 = nullptr; ///< Where `F1`'s free end taps another wire.

    TLiaisonFS(bool autoConnect, TFilBus& wire);
    void CalculerChamp();
};

/// The conductors with an end on a pin of the symbol.
Wires ChercherFilSurSymbole(const TListFBu& wires, const TSymbole& symbol);
Selection<TFilBus> ChercherFilSurSymbole(TListFBu& wires, const TSymbole& symbol);

/// The same, made ready to be dragged. A wire continued in line absorbs its continuation, which is
/// left with no length: `OptimiserNul` clears those after the move.
std::vector<TLiaisonFS> ChercherFilSurSymbole(TListFBu& wires, const TSymbole& symbol,
                                              TListJon& junctions);

/// The conductors that run through two facing pins of the symbol.
Wires ChercherFilSousSymbole(const TListFBu& wires, const TSymbole& symbol);
/// Opens those conductors between the two pins.
void CouperFilSousSymbole(TListFBu& wires, const TSymbole& symbol);
/// Closes the gaps that the symbol leaves behind. Returns the wires made whole.
Selection<TFilBus> RetablirFilSousSymbole(TListFBu& wires, const TSymbole& symbol);

} // namespace quimbel
