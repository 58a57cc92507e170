#include "schematic_editor/tools/editing/editing_commands.h"

#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/image/image_handlers.h"
#include "core/editor/tools/text/text_handlers.h"
#include "schematic_editor/tools/drawing/connected_equipment_page.h"
#include "schematic_editor/tools/editing/schematic_pick.h"

namespace quimbel::zarvel {

namespace {

using MoveOrder = Handlers<SchematicHost, SchematicPicker, MoveTarget>;
using ClickOrder = Handlers<SchematicHost, SchematicPicker, Target>;

void startMoveTool(SchematicHost& host)
{
    const std::vector<MoveOrder::Handler> handlers{
        // junction, number, folio reference, pin number, pin name, strip
        moveCaptionedDrawing,
        // cable definition, wire, cable entry, field, location, cross reference, symbol, cable
        moveText,
        moveTextZone,
        MoveOrder::onHover(moveNote),
        moveDrawing,
        moveCurve,
        moveImage,
        MoveOrder::onPress(moveNote),
        // table, text of a folio reference
        moveTitleBlockText,
        moveTitleBlockDrawing,
        moveTitleBlockImage,
    };
    host.setTool(std::make_unique<MoveTool>(host, MoveOrder::inOrder(host, handlers)));
}

std::optional<Target> modifyOrConvertDrawing(const SchematicPick& pick)
{
    return modifyDrawing(pick, {});
}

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
    const std::vector<ClickOrder::Handler> handlers{
        // number, symbol, folio reference, cable entry, junction
        modifyCurrentArrow,
        // cable definition, wire, cable, strip
        modifyFolioText,
        modifyOrConvertDrawing,
        modifyCaptionedDrawing,
        modifyCurve,
        modifyTextZone,
        modifyImage,
        modifyNote,
        // table, text of a folio reference
        modifyTextOfTitleBlock,
        modifyTitleBlockDrawing,
        modifyTitleBlockImage,
    };
    host.setTool(std::make_unique<ModifyTool>(host, ClickOrder::inOrder(host, handlers)));
}

void startDeleteTool(SchematicHost& host)
{
    const std::vector<ClickOrder::Handler> handlers{
        // junction, number, folio reference
        deleteCaptionedDrawing,
        // cable definition, wire, cable entry, symbol, cable, strip
        deleteText,
        deleteTextZone,
        ClickOrder::onHover(deleteNote),
        deleteDrawing,
        deleteCurve,
        deleteImage,
        ClickOrder::onPress(deleteNote),
        // table, text of a folio reference
        ClickOrder::onHover(deleteTitleBlockText),
        deleteTitleBlockImage,
        deleteTitleBlockDrawing,
        ClickOrder::onPress(deleteTitleBlockText),
    };
    host.setTool(std::make_unique<DeleteTool>(host, ClickOrder::inOrder(host, handlers)));
}

} // namespace

void bindEditingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Move, startMoveTool);
    bind.onDocument(Cmd::Modify, startModifyTool);
    bind.onDocument(Cmd::Delete, startDeleteTool);
}

} // namespace quimbel::zarvel
