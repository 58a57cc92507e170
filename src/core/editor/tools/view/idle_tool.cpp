/*
 * Answers a right press with the action menu and other buttons with a status message.
 */
#include "core/editor/tools/view/idle_tool.h"

#include "core/editor/host/canvas_host.h"

namespace quimbel {

void IdleTool::press(const PointerEvent& event)
{
    if (event.isRight())
        host().AfficherMenuAction();
    else
        host().AfficherMessageStatut(tr("Bouton non actif actuellement"));
}

} // namespace quimbel
