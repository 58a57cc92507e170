#include "symbol_editor/commands/view_commands.h"

#include "core/editor/tools/view/hand_tool.h"
#include "core/editor/tools/view/zoom_zone_tool.h"
#include "core/editor/window/rulers.h"
#include "symbol_editor/blocks/block_commands.h"
#include "symbol_editor/frame/main_frame.h"

namespace quimbel::plenor {

namespace {
/// A symbol's zoom rectangle has the window's shape and brings its top-left corner to the
/// window's; anything narrower than 5 mm is a click.
constexpr ZoomZoneRule symbolZoomZone{
    .clickMillimetres = 5, .alwaysWindowShape = true, .anchorTopLeft = true};
} // namespace

void bindViewCommands(const Binder& bind, TMDI& frame)
{
    bind.onWindow(Cmd::Refresh, &TChild::Rafraichir);
    bind.onWindow(Cmd::PreviousView, &TChild::Btn_VuePrecedente);
    bind.onWindow(Cmd::WholeSymbol, &TChild::Btn_ZoomSchemaEntier);
    bind.onWindow(Cmd::ToggleRulers, [](TChild& window) { window.rulers().AfficherCacherRegle(); });
    bind.onWindow(
        Cmd::Undo,
        [](TChild& window) {
            if (!holdsRectangle(window.tool()))
                window.MenuEditionAnnuler();
        },
        [&frame] { return frame.activeWindow()->history().canUndo(); });
    bind.tool<ZoomZoneTool>(Cmd::ZoomZone, symbolZoomZone);
    bind.tool<HandTool>(Cmd::Hand);
}

} // namespace quimbel::plenor
