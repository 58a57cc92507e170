#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The docked windows of folios, mounted symbols and the explorer, from which symbols, blocks and
/// pictures are dragged onto the cabinet.
void bindToolWindowCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
