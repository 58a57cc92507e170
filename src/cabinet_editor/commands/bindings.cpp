/*
 * Connects the cabinet editor's commands to their handlers by calling one function per subject,
 * each with the same Binder made from the main frame. The handlers themselves stay with their
 * subjects, and this function decides just which subjects take part and in what order.
 */
#include "cabinet_editor/commands/bindings.h"

#include "cabinet_editor/commands/list_commands.h"
#include "cabinet_editor/commands/view_commands.h"
#include "cabinet_editor/dialogs/cabinet_settings_commands.h"
#include "cabinet_editor/dialogs/dialog_bindings.h"
#include "cabinet_editor/files/cabinet_files.h"
#include "cabinet_editor/frame/docked_windows.h"
#include "cabinet_editor/frame/frame_commands.h"
#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/frame/palette_bars.h"
#include "cabinet_editor/output/cad_commands.h"
#include "cabinet_editor/print/print_command.h"
#include "cabinet_editor/tags/tags_dialog.h"
#include "cabinet_editor/tools/block/block_commands.h"
#include "cabinet_editor/tools/dimension/dimension_commands.h"
#include "cabinet_editor/tools/drawing/drawing_commands.h"
#include "cabinet_editor/tools/editing/editing_commands.h"
#include "cabinet_editor/tools/folios/folio_commands.h"
#include "cabinet_editor/tools/marking/marking_commands.h"
#include "cabinet_editor/tools/modifying/modifying_commands.h"
#include "cabinet_editor/tools/page/page_commands.h"
#include "cabinet_editor/tools/placing/placing_commands.h"
#include "cabinet_editor/tools/rail_duct/rail_duct_commands.h"
#include "cabinet_editor/tools/text/text_commands.h"
#include "cabinet_editor/tools/view/view_tool_commands.h"
#include "cabinet_editor/window/cabinet_host.h"

namespace quimbel::mokran {

void bindCommands(TMDI& frame)
{
    // The binder is local and gone when bindCommands returns, so a handler kept by a subject must
    // not hold a reference to it. The frame belongs to the caller and is passed separately to the
    // functions that take more than the binder.
    const Binder bind(frame);
    // A new subject needs its header above and its call in this list; without the call its
    // commands are not bound here.
    bindFileCommands(bind, frame);
    bindFrameCommands(bind, frame);
    bindViewCommands(bind, frame);
    bindFolioCommands(bind);
    bindPageCommands(bind);
    bindPlacingCommands(bind, frame);
    bindRailDuctCommands(bind);
    bindBlockCommands(bind, frame);
    bindViewToolCommands(bind);
    bindDimensionCommands(bind);
    bindMarkingCommands(bind);
    bindModifyingCommands(bind);
    bindEditingCommands(bind);
    bindDrawingCommands(bind);
    bindTextCommands(bind);
    addSymbolPalettes(bind, frame);
    bindToolWindowCommands(bind, frame);
    bindFolioAndTextDialogs(bind);
    bindCabinetSettingsCommands(bind, frame);
    bindCadCommands(bind, frame);
    bindPrintCommands(bind, frame);
    bindTagCommands(bind);
    bindListCommands(bind);
}

} // namespace quimbel::mokran
