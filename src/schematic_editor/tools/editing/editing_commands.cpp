/*
 * Sets up the move, modify and delete tools as ordered lists of handlers, one for each kind of
 * object, and binds them to their commands. A handler looks at the pick and may return a target or
 * nothing, so where objects overlap the order of the list settles which one is offered. Small
 * things lying on wires, such as junctions and numbers, therefore stand ahead of the wires
 * themselves. Some shared handlers are wrapped here to give them what only the schematic knows.
 */
#include "schematic_editor/tools/editing/editing_commands.h"

#include "core/editor/dialogs/symbol_links/master_deletion_dialog.h"
#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/editor/tools/editing/delete_order.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/image/image_handlers.h"
#include "core/editor/tools/symbol/symbol_text_handlers.h"
#include "core/editor/tools/table/table_tools.h"
#include "core/editor/tools/text/text_handlers.h"
#include "schematic_editor/dialogs/symbol/definition/define_symbol_dialog.h"
#include "schematic_editor/dialogs/terminal_strip/editor/strip_modification.h"
#include "schematic_editor/tools/deleting/delete_handlers.h"
#include "schematic_editor/tools/drawing/connected_equipment_page.h"
#include "schematic_editor/tools/editing/schematic_pick.h"
#include "schematic_editor/tools/modifying/modify_handlers.h"
#include "schematic_editor/tools/modifying/wire_splitting.h"
#include "schematic_editor/tools/moving/move_handlers.h"

namespace quimbel::zarvel {

namespace {

using MoveOrder = Handlers<SchematicHost, SchematicPicker, MoveTarget>;
using ClickOrder = Handlers<SchematicHost, SchematicPicker, Target>;

void startMoveTool(SchematicHost& host)
{
    // The order is the priority. The strip and the note each appear twice, because their rank
    // differs between hovering and pressing: a press tries the strip ahead of wires and symbols,
    // while hovering tries it after them. The note is the reverse, early on hover and late on
    // press. Handlers without leftOnly also receive the other buttons.
    const std::vector<MoveOrder::Handler> handlers{
        MoveOrder::leftOnly(moveJunction),
        MoveOrder::leftOnly(moveNumber),
        MoveOrder::leftOnly(moveFolioReference),
        MoveOrder::leftOnly(movePinNumber),
        MoveOrder::leftOnly(movePinName),
        MoveOrder::onPress(MoveOrder::leftOnly(moveStrip)),
        moveCaptionedDrawing,
        MoveOrder::leftOnly(moveCableDefinition),
        MoveOrder::leftOnly(moveWire),
        MoveOrder::leftOnly(moveCableEntry),
        MoveOrder::leftOnly(moveSymbolField),
        MoveOrder::leftOnly(moveSymbolLocation),
        MoveOrder::leftOnly(moveCrossReferences),
        moveSymbol,
        MoveOrder::leftOnly(moveCable),
        MoveOrder::onHover(moveStrip),
        moveText,
        moveTextZone,
        MoveOrder::onHover(moveNote),
        moveDrawing,
        moveCurve,
        moveImage,
        MoveOrder::onPress(moveNote),
        MoveOrder::leftOnly(moveTable),
        followInsteadOfMoving,
        moveTitleBlockText,
        moveTitleBlockDrawing,
        moveTitleBlockImage,
    };
    host.setTool(std::make_unique<MoveTool>(host, MoveOrder::inOrder(host, handlers)));
}

// The shared handler cannot define symbols, so it is given a callback that opens that definition
// with the drawing as its starting point.
std::optional<Target> modifyOrConvertDrawing(const SchematicPick& pick)
{
    return modifyDrawing(
        pick, [&host = pick.host](const TDessinDsT& drawing) { defineSymbol(host, &drawing); });
}

// The right button brings the connected equipment page to the front, though only if the text is
// that field; the left one leaves the dialog's usual page.
std::optional<Target> modifyFolioText(const SchematicPick& pick)
{
    return modifyText(pick, connectedEquipmentPage(pick.host, pick.event.isRight()));
}

std::optional<Target> modifyTextOfTitleBlock(const SchematicPick& pick)
{
    return modifyTitleBlockText(pick, connectedEquipmentPage(pick.host, pick.event.isRight()));
}

void startModifyTool(SchematicHost& host)
{
    // Title block handlers come last, so the folio's own objects win wherever the two overlap. The
    // reference follower stands just before them, after every handler that modifies the folio's
    // objects.
    const std::vector<ClickOrder::Handler> handlers{
        modifyNumber,
        modifySymbol,
        modifyFolioReference,
        modifyCableEntry,
        modifyJunction,
        modifyCurrentArrow,
        modifyCableDefinition,
        modifyWire,
        modifyCable,
        modifyStrip,
        modifyFolioText,
        modifyOrConvertDrawing,
        modifyCaptionedDrawing,
        modifyCurve,
        modifyTextZone,
        modifyImage,
        modifyNote,
        modifyTable,
        followInsteadOfModifying,
        modifyTextOfTitleBlock,
        modifyTitleBlockDrawing,
        modifyTitleBlockImage,
    };
    host.setTool(std::make_unique<ModifyTool>(host, ClickOrder::inOrder(host, handlers)));
}

void startDeleteTool(SchematicHost& host)
{
    // Junctions, numbers and references precede the wire they sit on; placed after deleteWire,
    // they could not be reached there. The follower is passed apart from this list, as it deletes
    // nothing.
    const std::vector<ClickOrder::Handler> handlers{
        deleteJunction,        deleteNumber, deleteFolioReference, deleteCaptionedDrawing,
        deleteCableDefinition, deleteWire,   deleteCableEntry,     deleteSymbol,
        deleteCable,           deleteStrip,  deleteText,
    };
    setDeleteTool<ClickOrder>(host, handlers, {followInsteadOfDeleting});
}

} // namespace

void bindEditingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Move, startMoveTool);
    bind.onDocument(Cmd::Modify, startModifyTool);
    bind.onDocument(Cmd::Delete, startDeleteTool);
    bind.onDocument(Cmd::Table, Btn_Tableau);
    bind.onDocument(Cmd::DeleteAllNumbers, Btn_SupprimerTousNumero);
    bind.tool<SplitWireTool>(Cmd::SplitWire);
    // Not a command: it is installed with the bindings, so that the dialog is in place before a
    // delete tool can be started.
    installMasterDeletionDialog();
}

} // namespace quimbel::zarvel
