#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// The dialogs of the symbol's electrical data: fields, characteristics, pins, gates,
/// simulation parameters and cross references.
/// The characteristics dialog, opened on that page; when its box asks it, the other open symbols
/// take this one's cabinet view. False when it was cancelled.
bool defineCharacteristics(TMDI& frame, TChild& window, int page);

void bindDataCommands(const Binder& bind, TMDI& frame);

} // namespace quimbel::plenor
