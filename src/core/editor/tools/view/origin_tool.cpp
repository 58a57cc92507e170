/*
 * Hands the snapped point of a left press to the host as the new origin; a right press opens the
 * action menu.
 */
#include "core/editor/tools/view/origin_tool.h"

#include "core/editor/host/canvas_host.h"

namespace quimbel {

MouseHelp OriginTool::help() const
{
    return {.left = tr("Placer l'origine"), .escape = tr("Fin")};
}

void OriginTool::press(const PointerEvent& event)
{
    if (event.isLeft())
        host().ChangerOrigine(event.snapped);
    else if (event.isRight())
        host().AfficherMenuAction();
}

} // namespace quimbel
