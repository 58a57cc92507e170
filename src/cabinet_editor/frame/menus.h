#pragma once

#include "core/editor/commands/command_layout.h"

#include <QStringList>

namespace quimbel::mokran {

std::vector<MenuItem> mainMenu();

/// The tool bars as they are at first start: each a title and its buttons.
std::vector<std::vector<MenuItem>> topBars();
std::vector<MenuItem> sideBars();

QStringList barsHiddenAtFirst();
/// Those that "show all palettes" brings back.
QStringList essentialBars();

/// The commands that the user may put on a bar, by subject.
std::vector<MenuItem> commandCategories();

} // namespace quimbel::mokran
