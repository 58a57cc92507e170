#pragma once

#include <QString>

class QAbstractButton;

namespace quimbel {

class TSymbole;

/// The values of the option `TailleSymbole`.
enum PlacingSize { halfSize = 1, normalSize, doubleSize };

/// Any other value leaves the symbol as it is.
void applyPlacingSize(TSymbole& symbol, int size);

/// For the button that walks through the sizes.
int nextPlacingSize(int size);
void showPlacingSize(QAbstractButton& button, int size);

} // namespace quimbel
