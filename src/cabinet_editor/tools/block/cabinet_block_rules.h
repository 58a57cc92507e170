#pragma once

#include "core/editor/tools/block/block_rules.h"

namespace quimbel::mokran {

/// The cabinet's block files, and what the question before deleting a block counts.
BlockRules cabinetBlockRules();

} // namespace quimbel::mokran
