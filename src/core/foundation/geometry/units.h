#pragma once

#include <span>

namespace quimbel {

enum class TZoneUnite { zuMetrique, zuAngloSax };

/// The half of `snapSteps` that belongs to a system of units, coarsest first.
std::span<const double> snapStepsOf(TZoneUnite units);
/// Its index in `snapSteps`; -1 for any other step.
int IndexPasGrille(double step);

/// Between inches and the model's hundredths of a millimetre.
double ConvertirEnPouces(double length);
double ConvertirDepuisPouces(double inches);
double ConvertirCmEnPouces(double centimetres);

} // namespace quimbel
