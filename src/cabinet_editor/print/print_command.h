#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The print dialog, over the cabinet's own kinds of object and options.
void bindPrintCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
