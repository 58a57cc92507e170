#include "cabinet_editor/commands/bindings.h"

#include "cabinet_editor/commands/view_commands.h"
#include "cabinet_editor/dialogs/dialog_bindings.h"
#include "cabinet_editor/files/cabinet_files.h"
#include "cabinet_editor/frame/docked_windows.h"
#include "cabinet_editor/frame/frame_commands.h"
#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/frame/palette_bars.h"
#include "cabinet_editor/output/cad_commands.h"
#include "cabinet_editor/window/cabinet_host.h"

namespace quimbel::mokran {

void bindCommands(TMDI& frame)
{
    const Binder bind(frame);
    bindFileCommands(bind, frame);
    bindFrameCommands(bind, frame);
    bindViewCommands(bind, frame);
    addSymbolPalettes(bind, frame);
    bindToolWindowCommands(bind, frame);
    bindFolioAndTextDialogs(bind);
    bindCadCommands(bind);
}

} // namespace quimbel::mokran
