#pragma once

#include "core/editor/tools/editing/target.h"

namespace quimbel {

/// Asks for a new table, then hangs it on the pointer.
void Btn_Tableau(EditorHost& host);

std::optional<MoveTarget> moveTable(const Pick& pick);
std::optional<Target> modifyTable(const Pick& pick);
std::optional<Target> deleteTable(const Pick& pick);

} // namespace quimbel
