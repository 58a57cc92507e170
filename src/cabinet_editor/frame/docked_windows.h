#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// Docks the folio, symbol, explorer and equipment-list windows, and binds the commands that show
/// them. Also lets file choosers preview cabinet blocks.
void bindToolWindowCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
