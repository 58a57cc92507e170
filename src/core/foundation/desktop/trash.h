#pragma once

#include <QString>

namespace quimbel {

/// Moves a file to the desktop's trash, from which the user may take it back. False when it
/// stays where it was.
bool moveToDesktopTrash(const QString& path);

} // namespace quimbel
