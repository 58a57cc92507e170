/*
 * Drags the view: a left or middle press records the pixel, moves scroll by the distance travelled
 * since the last one, and a release ends the drag.
 */
#include "core/editor/tools/view/hand_tool.h"

#include "core/editor/host/canvas_host.h"

namespace quimbel {

MouseHelp HandTool::help() const
{
    return {.left = tr("Glisser"), .escape = tr("Fin")};
}

void HandTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        host().AfficherMenuAction();
    } else if (event.isLeft() || event.button == Qt::MiddleButton) {
        last_ = event.pixel.toPoint();
        host().setCursor(Cursor::MAIN);
    }
}

void HandTool::move(const PointerEvent& event)
{
    if (!last_)
        return;
    const QPoint pixel = event.pixel.toPoint();
    // Subtracted so that the sheet follows the pointer: 10 pixels to the right lower the scroll by
    // 10.
    host().scrollTo(host().viewport().scroll - (pixel - *last_));
    last_ = pixel;
}

void HandTool::release(const PointerEvent&)
{
    last_.reset();
    host().setCursor(Cursor::Arrow);
}

} // namespace quimbel
