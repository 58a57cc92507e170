#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The export of the visible folio to CAD files, and the changes and exports of the whole cabinet.
void bindCadCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
