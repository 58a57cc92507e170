/*
 * Binds the view commands, undo and the view tools of a folio window. Window commands name a
 * FolioWindow method or a small lambda that is handed the window; zoom zone, hand and origin are
 * bound by tool type. The frame serves undo alone.
 */
#include "cabinet_editor/commands/view_commands.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/view/hand_tool.h"
#include "core/editor/tools/view/origin_tool.h"
#include "core/editor/tools/view/zoom_zone_tool.h"
#include "core/editor/window/rulers.h"

namespace quimbel::mokran {

void bindViewCommands(const Binder& bind, TMDI& frame)
{
    bind.onWindow(Cmd::Refresh, &FolioWindow::Rafraichir);
    bind.onWindow(Cmd::PreviousView, &FolioWindow::Btn_VuePrecedente);
    bind.onWindow(Cmd::WholeCabinet, &FolioWindow::Btn_ZoomSchemaEntier);
    bind.onWindow(Cmd::WholeFolio, &FolioWindow::Btn_ZoomFolio);
    bind.onWindow(Cmd::ZoomAllFolios, &FolioWindow::ChangerZoomTousFolio);
    bind.onWindow(Cmd::Rulers, [](FolioWindow& window) { window.rulers().AfficherCacherRegle(); });
    bind.onWindow(Cmd::Escape, &FolioWindow::ToucheESC);
    // The condition asks whichever window is active when it is evaluated. It holds frame by
    // reference, so the frame must outlive the binding.
    bind.onWindow(Cmd::Undo, &FolioWindow::MenuEditionAnnuler,
                  [&frame] { return frame.activeWindow()->history().canUndo(); });
    bind.tool<ZoomZoneTool>(Cmd::ZoomZone);
    bind.tool<HandTool>(Cmd::Hand);
    bind.tool<OriginTool>(Cmd::Origin);
}

} // namespace quimbel::mokran
