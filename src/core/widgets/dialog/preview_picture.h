#pragma once

#include <QString>

class QWidget;

namespace quimbel {

/// Asks where to save what a painted view shows, its whole client area, as a PNG picture, and saves
/// it. False when the user cancels; a failed write is an Error that names the file.
bool SauverApercuPNG(QWidget* owner, QWidget& view, const QString& proposedName);

} // namespace quimbel
