/*
 * Binds three view commands to the cabinet's window: two of them start a tool, the third calls the
 * shared image command directly. Both tools find objects through handlers of one type, which turn
 * a pick into an optional ObjectInfo, but they group them differently. Inquiring searches its
 * whole list with a single finder, while format painting gets a separate finder for each kind.
 */
#include "cabinet_editor/tools/view/view_tool_commands.h"

#include "cabinet_editor/tools/view/cabinet_object_info.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/format/copy_format_tool.h"
#include "core/editor/tools/format/inquire_tool.h"
#include "core/editor/tools/image/image_tool.h"

namespace quimbel::mokran {

namespace {

using InfoOrder = Handlers<CabinetHost, CabinetPicker, ObjectInfo>;

void startInquireTool(CabinetHost& host)
{
    // Rails, ducts and reserved zones have no handler in this list, so the inquire tool gets no
    // information on them from here.
    const std::vector<InfoOrder::Handler> handlers{
        pinInfo,  symbolInfo,         measuredCaptionedDrawingInfo,
        textInfo, textZoneAsTextInfo, drawingInfo};
    host.setTool(std::make_unique<InquireTool>(host, InfoOrder::inOrder(host, handlers)));
}

/// Each kind is tried apart, so that a model of one kind finds only objects of its kind.
void startCopyFormatTool(CabinetHost& host)
{
    const std::vector<InfoOrder::Handler> handlers{textInfo,        titleBlockTextInfo,
                                                   textZoneInfo,    cellTextInfo,
                                                   drawingInfo,     titleBlockDrawingInfo,
                                                   cellBorderInfo,  captionedDrawingInfo,
                                                   curveInfo,       symbolInfo,
                                                   railInfo,        ductInfo,
                                                   reservedZoneInfo};
    std::vector<TargetFinder<ObjectInfo>> finders;
    // Wrapping each handler in a list of its own gives thirteen finders of one handler each. A new
    // kind needs an entry above to get one.
    for (const InfoOrder::Handler& handler : handlers)
        finders.push_back(InfoOrder::inOrder(host, {handler}));
    host.setTool(std::make_unique<CopyFormatTool>(host, std::move(finders)));
}

} // namespace

void bindViewToolCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Inquire, startInquireTool);
    bind.onDocument(Cmd::CopyFormat, startCopyFormatTool);
    bind.onDocument(Cmd::Image, [](CabinetHost& host) { Btn_Image(host); });
}

} // namespace quimbel::mokran
