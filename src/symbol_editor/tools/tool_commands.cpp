/*
 * Connects the tool commands of the symbol editor to the code that starts each tool. Plain drawing
 * tools are bound by type alone, the arc, mini drawing and text go through a dialog first, and the
 * tools that need the symbol window itself are built by a function that receives it. Binding only
 * registers handlers: the tools, their dialogs and the window's filter come into play when a
 * command runs.
 */
#include "symbol_editor/tools/tool_commands.h"

#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/format/copy_format_tool.h"
#include "symbol_editor/commands/command_tags.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/dialogs/data/pin_placement_dialog.h"
#include "symbol_editor/dialogs/data/renumber_dialog.h"
#include "symbol_editor/dialogs/objects/object_dialogs.h"
#include "symbol_editor/tools/deleting/delete_handlers.h"
#include "symbol_editor/tools/drawing/circle_tool.h"
#include "symbol_editor/tools/drawing/closed_outline_tool.h"
#include "symbol_editor/tools/drawing/corner_insertion_tool.h"
#include "symbol_editor/tools/drawing/curve_chain_tool.h"
#include "symbol_editor/tools/drawing/outline_chain_tool.h"
#include "symbol_editor/tools/format/format_models.h"
#include "symbol_editor/tools/modifying/modify_handlers.h"
#include "symbol_editor/tools/moving/move_handlers.h"
#include "symbol_editor/tools/pins/pin_tool.h"
#include "symbol_editor/tools/pins/renumber_tool.h"
#include "symbol_editor/tools/placing/placing_tools.h"
#include "symbol_editor/tools/view/symbol_origin_tool.h"
#include "symbol_editor/window/symbol_window.h"

namespace quimbel::plenor {

namespace {

/// Starts a tool that also follows the window's filter of detected kinds.
template <typename Make>
void onWindowTool(const Binder& bind, Cmd command, Make make)
{
    // The handler keeps its own copy of `make`, because the lambda passed in is a temporary that
    // is gone when the command runs. The cast is to a reference, so a host that is not a TChild
    // throws std::bad_cast instead of giving a null pointer.
    bind.onDocument(command, [make](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        window.setTool(make(window));
    });
}

/// The arc button: its dialog, then copies of the arc at each click.
void Btn_Arc(SymbolHost& host)
{
    // A reference into the window's extension: the dialog, the tool and its later turns all work
    // on this one arc, which is how the next dialog finds it as it was left.
    TArc& arc = host.extension<PlacingTemplates>().Arc1;
    // A refused dialog selects the neutral mode, so the tool that was active before the button
    // does not stay on.
    if (askArc(host, arc))
        host.setTool(std::make_unique<ArcPlacingTool>(host, arc));
    else
        host.selectTool(TMode::mNul);
}

/// The mini-drawing button: its dialog, then copies of the figure at each click.
void Btn_MiniDessin(SymbolHost& host)
{
    // Must stay a reference: the tool holds on to it after this function returns, and a local copy
    // would be gone by then.
    TMiniDessin& drawing = host.extension<PlacingTemplates>().M1;
    if (askMiniDrawing(host, drawing))
        host.setTool(std::make_unique<MiniDrawingTool>(host, drawing));
    else
        host.selectTool(TMode::mNul);
}

/// The text button: its dialog, then copies of the text at each click.
void Btn_Texte(SymbolHost& host)
{
    TTexte& text = host.extension<PlacingTemplates>().T1;
    // The tool is made only after the dialog is accepted, and its constructor then puts the text
    // on sheet 0.
    if (askText(host, text))
        host.setTool(std::make_unique<TextPlacingTool>(host, text));
    else
        host.selectTool(TMode::mNul);
}

} // namespace

void bindToolCommands(const Binder& bind)
{
    bind.tool<OutlineChainTool>(Cmd::NewOutline);
    bind.tool<ClosedOutlineTool>(Cmd::NewClosedOutline);
    bind.tool<CurveChainTool>(Cmd::NewCurve);
    bind.tool<CircleTool>(Cmd::NewCircle);
    bind.onDocument(Cmd::NewArc, Btn_Arc);
    bind.onDocument(Cmd::NewMiniDrawing, Btn_MiniDessin);
    bind.onDocument(Cmd::NewText, Btn_Texte);
    // Pins take another path than the other placed objects: the repeat state comes from the window
    // and the dialog is passed as a function, for Btn_Broche to use.
    bind.onDocument(Cmd::NewPin, [](SymbolHost& host) {
        auto& window = dynamic_cast<TChild&>(host);
        Btn_Broche(window, window.pinRepeat(), askPinToPlace);
    });
    onWindowTool(bind, Cmd::RenumberPin, [](TChild& window) {
        // The number is asked for before the tool exists, since its constructor needs it.
        const int first = askFirstPinNumber(window);
        return std::make_unique<RenumberTool>(window, window.detection(), first);
    });
    onWindowTool(bind, Cmd::InsertCorner, [](TChild& window) {
        return std::make_unique<CornerInsertionTool>(window, window.detection());
    });
    onWindowTool(bind, Cmd::Move, [](TChild& window) {
        return std::make_unique<MoveTool>(window, symbolMoveTargets(window, window.detection()));
    });
    // One tool class serves the three origins, and the mode tells it which one to place. Each
    // handler captures its mode by value, because the loop variables end with each pass.
    for (const auto& [command, mode] : {std::pair{Cmd::ReferenceOrigin, mChangerOrigineR},
                                        std::pair{Cmd::SymbolOrigin, mChangerOrigineS},
                                        std::pair{Cmd::TableOrigin, mChangerOrigineT}}) {
        onWindowTool(bind, command, [mode](TChild& window) {
            return std::make_unique<SymbolOriginTool>(window, mode);
        });
    }
    // Modify, like Move, CopyFormat and Delete, is a general tool given the symbol's own targets.
    // These receive the window's filter object itself, and symbolTargets holds such a filter by
    // reference, so a change of the filter counts from the next event.
    onWindowTool(bind, Cmd::Modify, [](TChild& window) {
        return std::make_unique<ModifyTool>(window,
                                            symbolModifyTargets(window, window.detection()));
    });
    onWindowTool(bind, Cmd::CopyFormat, [](TChild& window) {
        return std::make_unique<CopyFormatTool>(window,
                                                symbolFormatModels(window, window.detection()));
    });
    onWindowTool(bind, Cmd::Delete, [](TChild& window) {
        return std::make_unique<DeleteTool>(window,
                                            symbolDeleteTargets(window, window.detection()));
    });
}

} // namespace quimbel::plenor
