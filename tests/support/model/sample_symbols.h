#pragma once

#include "core/model/symbol/symbol.h"

namespace quimbel {

/// The sample symbols stand upright: their first pin is at `top`, which is their origin, and their
/// second one this far below.
inline constexpr int samplePinSpan = 1600;

/// A pin 400 long, with its texts in their standard places.
TBroche samplePin(const QString& number, TPoint position, TSens side);

/// A future master, with pins A1 and A2.
TSymbole sampleCoil(const QString& name, TPoint top = {}, int folio = 0);
/// A future slave: pins 13 and 14 when normally open, 21 and 22 when normally closed.
TSymbole sampleContact(const QString& name, TPoint top = {}, int folio = 0,
                       TPosRefCroise rest = TPosRefCroise::pNO);
/// A terminal, named like "X1.5", with pins 1 and 2.
TSymbole sampleTerminal(const QString& name, TPoint top = {}, int folio = 0);

/// A plain box whose pins 1 and 2 face away from each other, on one horizontal or vertical line.
TSymbole sampleDevice(const QString& name, TPoint first, TPoint second, int folio = 0);

} // namespace quimbel
