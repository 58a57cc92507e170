#pragma once

#include "core/foundation/style/font.h"

#include <QFont>

class QLabel;

namespace quimbel {

/// The face and style of a font, at the size of the interface.
QFont sampleFont(const TPolice& font);

/// Gives a label the face, style and colour of a font, on a background.
void showSample(QLabel* label, const TPolice& font, TColor background);

} // namespace quimbel
