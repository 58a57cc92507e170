/*
 * Binds the inquiry and copy format tools and the commands that show or hide symbol texts. Both
 * tools draw on handlers that return an ObjectInfo, but inquiry joins them into one ordered search
 * while copy format keeps a separate finder for each.
 */
#include "schematic_editor/tools/format/format_commands.h"

#include "core/editor/tools/format/copy_format_tool.h"
#include "core/editor/tools/format/inquire_tool.h"
#include "core/editor/tools/symbol/text_visibility.h"
#include "schematic_editor/tools/format/wiring_info.h"

namespace quimbel::zarvel {

namespace {

using InfoOrder = Handlers<SchematicHost, SchematicPicker, ObjectInfo>;

void startInquireTool(SchematicHost& host)
{
    // Pins come before their symbol, and numbers and references before the wire, so the smaller
    // object is described where they overlap.
    const std::vector<InfoOrder::Handler> handlers{
        pinInfo,    symbolInfo,         junctionInfo,
        numberInfo, folioReferenceInfo, measuredCaptionedDrawingInfo,
        wireInfo,   cableInfo,          cableEntryInfo,
        stripInfo,  textInfo,           textZoneAsTextInfo,
        drawingInfo};
    host.setTool(std::make_unique<InquireTool>(host, InfoOrder::inOrder(host, handlers)));
}

void startCopyFormatTool(SchematicHost& host)
{
    const std::vector<InfoOrder::Handler> handlers{textInfo,       titleBlockTextInfo,
                                                   textZoneInfo,   cellTextInfo,
                                                   drawingInfo,    titleBlockDrawingInfo,
                                                   cellBorderInfo, captionedDrawingInfo,
                                                   curveInfo,      symbolInfo,
                                                   numberInfo,     folioReferenceInfo,
                                                   wireInfo,       cableInfo,
                                                   cableEntryInfo, cableDefinitionInfo};
    // One finder for each handler, in the same order, lets the tool search for one kind of object
    // at a time. A single joined finder would offer only the first match.
    std::vector<TargetFinder<ObjectInfo>> finders;
    for (const InfoOrder::Handler& handler : handlers)
        finders.push_back(InfoOrder::inOrder(host, {handler}));
    host.setTool(std::make_unique<CopyFormatTool>(host, std::move(finders)));
}

} // namespace

void bindFormatCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Inquire, startInquireTool);
    bind.onDocument(Cmd::CopyFormat, startCopyFormatTool);

    // Each pass binds three commands, the Show set first and then the Hide set. The flag is
    // captured by value, because the commands run long after the loop variable is gone.
    for (const bool show : {true, false}) {
        // Names and values go through the same function and differ in the field number, 1 or 2;
        // pin numbers have a function of their own.
        bind.onDocument(show ? Cmd::ShowNames : Cmd::HideNames,
                        [show](SchematicHost& host) { MenuModifierChamp(host, 1, show); });
        bind.onDocument(show ? Cmd::ShowValues : Cmd::HideValues,
                        [show](SchematicHost& host) { MenuModifierChamp(host, 2, show); });
        bind.onDocument(show ? Cmd::ShowPinNumbers : Cmd::HidePinNumbers,
                        [show](SchematicHost& host) { MenuModifierNumeroBroche(host, show); });
    }
}

} // namespace quimbel::zarvel
