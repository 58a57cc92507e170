#pragma once

#include "core/model/symbol/parts/pin.h"

// What a symbol hands to the circuit simulator and to the printed-circuit products.

namespace quimbel {

class TSymbole;

bool IsAnalogique(const TSymbole& symbol);
/// That of its first pin.
TTypeBrocheT Technologie(const TSymbole& symbol);
int NbBrocheTypeHorsSimu(const TSymbole& symbol);
bool HasParamForSorvig(const TSymbole& symbol);
/// It needs a model of the simulator's index.
bool IsDansIndex(const TSymbole& symbol);

/// It comes from a folder of simulation symbols.
bool IsSimulable_Pelgor(const TSymbole& symbol);
/// `reason` receives why it cannot be simulated.
bool IsSimulable_Sorvig(const TSymbole& symbol, QString* reason = nullptr);
/// Its simulation template, filled with its parameters, its name and its value.
QString ParamSorvig(const TSymbole& symbol);

QString TexteTransfertHP(const TSymbole& symbol);
QString TexteBrocheTransfertHP(const TSymbole& symbol, const TBroche& pin);
/// With `EmpCMS`, the footprint is the surface-mount one.
QString TexteTransfertCalay(const TSymbole& symbol, bool EmpCMS);

} // namespace quimbel
