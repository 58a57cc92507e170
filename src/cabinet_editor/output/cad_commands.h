#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The export of the visible folio to CAD files.
void bindCadCommands(const Binder& bind);

} // namespace quimbel::mokran
