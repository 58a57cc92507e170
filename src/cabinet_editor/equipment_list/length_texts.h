#pragma once

#include <QString>

// How the equipment-list dialogs show lengths: millimetres with at most two decimals.

namespace quimbel::mokran {

inline constexpr int hundredthsPerMillimetre = 100;

/// "12.5" for 1250 hundredths.
QString millimetreNumber(int hundredths);
/// "12.5 mm" for 1250 hundredths.
QString millimetreText(int hundredths);
/// "12.5 mm" for 12.5 millimetres.
QString millimetres(double value, int decimals = 2);

} // namespace quimbel::mokran
