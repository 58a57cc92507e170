#pragma once

#include "core/editor/commands/action_menu.h"

namespace quimbel::mokran {

/// What the cabinet's pop-up of the right button always offers, and what it suggests after each
/// tool.
const ActionMenuTable& cabinetActionTable();

} // namespace quimbel::mokran
