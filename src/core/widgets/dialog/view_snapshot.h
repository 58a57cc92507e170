#pragma once

#include <QString>

class QWidget;

namespace quimbel {

/// Asks for a file and saves there, as a PNG picture, what the view shows. A failed write is an
/// Error.
void EnregistrerVueEnPNG(QWidget& view, const QString& proposedName);

} // namespace quimbel
