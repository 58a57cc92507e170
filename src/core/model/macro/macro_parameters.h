#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

#include <optional>

namespace quimbel::macro {

/// A whole number written in decimal, with an optional minus sign.
std::optional<int> wholeNumber(const QString& text);
/// "1000;2000", X then Y in hundredths of a millimetre; one trailing ";" is tolerated.
std::optional<TPoint> macroPosition(const QString& text);
/// 7 gives "07", 12 gives "12".
QString twoDigits(int number);

} // namespace quimbel::macro
