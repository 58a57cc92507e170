#pragma once

#include "core/editor/frame/bar_layout.h"

#include <QStringList>

namespace quimbel::zarvel {

std::vector<MenuItem> mainMenu();

/// The tool bars as they are at first start.
BarLayout barLayout();

/// Those that "show all palettes" brings back.
QStringList essentialBars();

/// The commands that the user may put on a bar, by subject.
std::vector<MenuItem> commandCategories();

} // namespace quimbel::zarvel
