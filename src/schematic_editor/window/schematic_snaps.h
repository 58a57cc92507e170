#pragma once

#include "core/editor/view/snap_table.h"

namespace quimbel::zarvel {

/// Four steps in millimetres, then four in inches, in the language of the moment.
SnapTable schematicSnapTable();

} // namespace quimbel::zarvel
