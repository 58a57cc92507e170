/*
 * Attaches the editor's commands to a frame by calling one bind function per subject with a common
 * Binder; a new group of commands that follows this scheme needs its call added here.
 */
#include "symbol_editor/commands/bindings.h"

#include "symbol_editor/blocks/block_commands.h"
#include "symbol_editor/commands/background_picture_command.h"
#include "symbol_editor/commands/symbol_commands.h"
#include "symbol_editor/commands/view_commands.h"
#include "symbol_editor/dialogs/data/data_commands.h"
#include "symbol_editor/dialogs/objects/object_commands.h"
#include "symbol_editor/frame/frame_commands.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/import/import_command.h"
#include "symbol_editor/tools/tool_commands.h"

namespace quimbel::plenor {

void bindCommands(TMDI& frame)
{
    // Lives only until this function returns, so the bind functions must not keep a reference to
    // it.
    const Binder bind(frame);
    bindFileCommands(bind, frame);
    bindFrameCommands(bind, frame);
    bindViewCommands(bind, frame);
    bindSymbolCommands(bind);
    bindBlockCommands(bind, frame);
    bindBackgroundPictureCommand(bind);
    bindObjectDialogCommands(bind, frame);
    bindDataCommands(bind, frame);
    bindImportCommand(bind, frame);
    bindToolCommands(bind);
}

} // namespace quimbel::plenor
