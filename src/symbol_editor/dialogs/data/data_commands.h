#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// The dialogs of the symbol's electrical data: fields, characteristics, pins, gates,
/// simulation parameters and cross references.
void bindDataCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
