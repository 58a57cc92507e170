#pragma once

#include "core/editor/commands/command_binder.h"
#include "core/editor/host/symbol_host.h"
#include "symbol_editor/commands/command_tags.h"
#include "symbol_editor/window/symbol_window.h"

namespace quimbel::plenor {

class TMDI;

using Binder = CommandBinder<SymbolHost, TChild>;

/// Calls each subject's `bind...Commands`, which lives beside what it names.
void bindCommands(TMDI& frame);

} // namespace quimbel::plenor
