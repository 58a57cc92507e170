/*
 * Builds the move and delete tools from ordered lists of handlers and binds them to their
 * commands. A handler looks under the pointer and gives a target or nothing, so a handler's place
 * in its list decides which of several overlapping objects is taken. Both lists are joined with
 * the host when the command runs.
 */
#include "cabinet_editor/tools/editing/editing_commands.h"

#include "cabinet_editor/tools/deleting/delete_handlers.h"
#include "cabinet_editor/tools/moving/move_handlers.h"
#include "cabinet_editor/tools/rail_duct/rail_duct_targets.h"
#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/editor/tools/editing/delete_order.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/image/image_handlers.h"
#include "core/editor/tools/symbol/symbol_text_handlers.h"
#include "core/editor/tools/table/table_tools.h"
#include "core/editor/tools/text/text_handlers.h"

namespace quimbel::mokran {

namespace {

// The first object hit decides. A symbol's pin labels and fields come before the symbol, and
// the symbols before the rails, ducts and zones that carry them; the title block comes last.

void startMoveTool(CabinetHost& host)
{
    // `moveNote` stands here twice: its hover entry ranks before drawings, curves and images, its
    // press entry after them. Moving either one changes which object a note hides or yields to.
    const std::vector<MoveOrder::Handler> handlers{
        MoveOrder::leftOnly(movePinNumber),
        MoveOrder::leftOnly(movePinName),
        moveCabinetCaptionedDrawing,
        MoveOrder::leftOnly(moveSymbolField),
        MoveOrder::leftOnly(moveCrossReferences),
        moveMountedSymbol,
        moveRailLabel,
        moveRail,
        moveDuctLabel,
        moveDuct,
        moveReservedZone,
        moveText,
        moveTextZone,
        MoveOrder::onHover(moveNote),
        moveCabinetDrawing,
        moveCabinetCurve,
        moveImage,
        MoveOrder::onPress(moveNote),
        moveTable,
        moveTitleBlockText,
        moveCabinetTitleBlockDrawing,
        moveTitleBlockImage,
    };
    host.setTool(std::make_unique<MoveTool>(host, MoveOrder::inOrder(host, handlers)));
}

void startDeleteTool(CabinetHost& host)
{
    // Captioned drawings come before the symbols, so an arrow across a symbol is the one deleted.
    // The reserved zone is last because it is hit anywhere within its frame, and placed earlier it
    // would take clicks meant for the objects inside it.
    const std::vector<ClickOrder::Handler> handlers{
        deleteCabinetCaptionedDrawing,
        deleteMountedSymbol,
        deleteText,
        deleteRail,
        deleteDuct,
        deleteReservedZone,
    };
    setDeleteTool<ClickOrder>(host, handlers);
}

} // namespace

void bindEditingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Move, startMoveTool);
    bind.onDocument(Cmd::Delete, startDeleteTool);
}

} // namespace quimbel::mokran
