#pragma once

#include "core/foundation/geometry/point.h"

#include <array>
#include <optional>

namespace quimbel {

/// The snap steps that editors offer: 4 mm to 0.5 mm, then a tenth to an eightieth of an inch.
inline constexpr std::array snapSteps = {400.0, 200.0, 100.0, 50.0, 254.0, 127.0, 63.5, 31.75};
inline constexpr std::array zoomSteps = {0.2, 0.5, 0.8, 1.0, 1.5, 2.0, 4.0, 6.0, 8.0};

bool EstMultiple(int value, double step);
/// The same, with some slack for the fine steps whose multiples are not whole.
bool EstAuPas(int value, double step);
bool PointAuPas(TPoint point, double step);

/// Goes to the next multiple toward zero.
void ArrondirAuPas(int& value, double step);
void ArrondirPointAuPas(TPoint& point, double step);

/// Nothing past the ends of `zoomSteps`.
std::optional<double> ZoomSuivant(double zoom);
std::optional<double> ZoomPrecedent(double zoom);

} // namespace quimbel
