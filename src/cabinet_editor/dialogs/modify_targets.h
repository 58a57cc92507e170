#pragma once

#include "core/editor/tools/editing/target.h"

namespace quimbel::mokran {

// What the modify tool does on a rail, a duct or a reserved zone of the visible folio: it opens
// their dialog, whose OK is one undo step. The topmost one under the pointer is taken.

std::optional<Target> modifyRail(const Pick& pick);
std::optional<Target> modifyDuct(const Pick& pick);
std::optional<Target> modifyReservedZone(const Pick& pick);

} // namespace quimbel::mokran
