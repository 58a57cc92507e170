/*
 * Binds the drawing commands to their tools. The plain shapes share one tool class and differ only
 * in the kind handed to it, while curves and reserved zones have their own.
 */
#include "cabinet_editor/tools/drawing/drawing_commands.h"

#include "cabinet_editor/tools/drawing/reserved_zone_tool.h"
#include "cabinet_editor/window/cabinet_modes.h"
#include "core/editor/tools/drawing/drawing_tools.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

void bindDrawingCommands(const Binder& bind)
{
    bind.tool<DrawingTool>(Cmd::Line, TDessinSansTexte::dst_lign);
    bind.tool<DrawingTool>(Cmd::Rectangle, TDessinSansTexte::dst_rect);
    bind.tool<DrawingTool>(Cmd::RoundedRectangle, TDessinSansTexte::dst_recA);
    bind.tool<DrawingTool>(Cmd::Circle, TDessinSansTexte::dst_cerc);
    bind.tool<CurveTool>(Cmd::Curve);
    bind.tool<CaptionedDrawingTool>(Cmd::FunctionBlock, TDessinAvecTexte::dat_fct);
    // Same tool class as the function block, but built by hand to give it the arrow's own mode and
    // operation name. The name is translated when the command runs, not when it is bound.
    bind.onDocument(Cmd::Arrow, [](CabinetHost& host) {
        const CaptionedDrawingTool::Naming arrow{CabinetMode::mNewDat_Fle, tr("Nouvelle flèche")};
        host.setTool(std::make_unique<CaptionedDrawingTool>(
            host, TDessinAvecTexte::dat_flV, CaptionedDrawingTool::Support{}, arrow));
    });
    bind.tool<ReservedZoneTool>(Cmd::ReservedZone);
}

} // namespace quimbel::mokran
