#pragma once

#include "core/editor/commands/command_binder.h"
#include "core/editor/window/folio_window.h"
#include "schematic_editor/commands/command_tags.h"

namespace quimbel::zarvel {

class SchematicHost;
class TMDI;

using Binder = CommandBinder<SchematicHost, FolioWindow>;

/// Calls each subject's `bind...Commands`, which lives beside the tools and dialogs that it names.
void bindCommands(TMDI& frame);

} // namespace quimbel::zarvel
