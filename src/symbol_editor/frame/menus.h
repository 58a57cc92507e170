#pragma once

#include "core/editor/commands/command_layout.h"

#include <QStringList>

namespace quimbel::plenor {

std::vector<MenuItem> mainMenu();
/// Each bar's title and buttons; those docked at the left, and at the bottom, come last.
std::vector<MenuItem> topBars();
std::vector<MenuItem> sideBars();
/// "Fichier" to "Champ", which "Afficher toutes les palettes" shows.
QStringList essentialBars();
/// The action pop-up of a window with no tool.
std::vector<MenuItem> actionMenu();

} // namespace quimbel::plenor
