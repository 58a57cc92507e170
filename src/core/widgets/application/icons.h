#pragma once

#include <QIcon>

namespace quimbel {

/// Our own `icons/<name>.svg`, from any library, or else the Breeze icon of that name.
QIcon icon(const QString& name);

/// Makes Breeze the icon theme, also where no desktop session says where themes are.
void installIconTheme();

} // namespace quimbel
