#pragma once

#include "cabinet_editor/commands/command_tags.h"
#include "core/editor/commands/command_binder.h"
#include "core/editor/window/folio_window.h"

namespace quimbel::mokran {

class CabinetHost;
class TMDI;

using Binder = CommandBinder<CabinetHost, FolioWindow>;

/// Calls each subject's `bind...Commands`, which lives beside the tools and dialogs that it names.
void bindCommands(TMDI& frame);

} // namespace quimbel::mokran
