/*
 * Binds the commands that move or change the view, along with undo, the object search and the
 * schematic's information. Handlers bound with onWindow act on the folio window, those bound with
 * onDocument on the schematic's host, and those bound with tool name a tool class.
 */
#include "schematic_editor/commands/view_commands.h"

#include "core/editor/marks/highlights.h"
#include "core/editor/tools/view/origin_tool.h"
#include "core/editor/tools/view/zoom_zone_tool.h"
#include "core/editor/window/rulers.h"
#include "schematic_editor/commands/schematic_information.h"
#include "schematic_editor/dialogs/search/object_search_dialog.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/tools/wiring/following_hand_tool.h"
#include "schematic_editor/window/schematic_window.h"

namespace quimbel::zarvel {

void bindViewCommands(const Binder& bind, TMDI& frame)
{
    bind.onWindow(Cmd::Refresh, &FolioWindow::Rafraichir);
    bind.onWindow(Cmd::PreviousView, &FolioWindow::Btn_VuePrecedente);
    bind.onWindow(Cmd::WholeDrawing, &FolioWindow::Btn_ZoomSchemaEntier);
    bind.onWindow(Cmd::WholeFolio, &FolioWindow::Btn_ZoomFolio);
    bind.onWindow(Cmd::ZoomAllFolios, &FolioWindow::ChangerZoomTousFolio);
    // The rulers are an object of the window, so a lambda has to fetch them first.
    bind.onWindow(Cmd::Rulers, [](FolioWindow& window) { window.rulers().AfficherCacherRegle(); });
    bind.onWindow(Cmd::Escape, &FolioWindow::ToucheESC);
    // The second callable asks the history of whichever window is active when it is called, not
    // when it is bound.
    bind.onWindow(Cmd::Undo, &FolioWindow::MenuEditionAnnuler,
                  [&frame] { return frame.activeWindow()->history().canUndo(); });

    bind.onDocument(Cmd::ClearHighlights, MenuEffacerSurbrillance);
    bind.onDocument(Cmd::SchematicInformation, Btn_Info);
    bind.onDocument(Cmd::SearchObject, Btn_Chercher);
    bind.tool<ZoomZoneTool>(Cmd::ZoomZone);
    bind.tool<FollowingHandTool>(Cmd::Hand);
    bind.tool<OriginTool>(Cmd::Origin);
}

} // namespace quimbel::zarvel
