#include "core/editor/tools/view/zoom_zone_tool.h"

#include "core/editor/host/canvas_host.h"
#include "core/editor/view/rubber_band.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/paint_context.h"

#include <cmath>

namespace quimbel {

namespace {
constexpr double widestClickMillimetres = 3;
constexpr double clickZoomFactor = 1.5;
} // namespace

MouseHelp ZoomZoneTool::help() const
{
    return {.left = tr("Zoomer"), .escape = tr("Fin")};
}

void ZoomZoneTool::press(const PointerEvent& event)
{
    if (event.isLeft())
        zone_ = QRectF(event.pixel, event.pixel);
    else if (event.isRight())
        host().AfficherMenuAction();
}

void ZoomZoneTool::move(const PointerEvent& event)
{
    if (!zone_)
        return;
    zone_->setBottomRight(event.pixel);
    if (host().options().Souris.ZoomFenetre) {
        const QSizeF window = event.viewport.size;
        const double height = zone_->width() * window.height() / window.width();
        zone_->setHeight(std::copysign(height, zone_->height()));
    }
}

void ZoomZoneTool::release(const PointerEvent& event)
{
    if (!zone_)
        return;
    const QRectF zone = std::exchange(zone_, {})->normalized();
    const Viewport& view = event.viewport;

    const bool isClick = zone.width() / view.PasReal() <= widestClickMillimetres;
    if (!isClick && zone.height() == 0)
        return;
    const double factor =
        isClick ? host().options().Souris.KZoom * clickZoomFactor
                : std::min(view.size.width() / zone.width(), view.size.height() / zone.height());

    if (host().ChangerZoom(view.Zoom * factor, false)) {
        host().ZoomerSurPoint(view.EcranVersModele(zone.center(), tenthOfMillimetre));
        host().MemoriserVueOld();
    }
}

void ZoomZoneTool::paintOverlay(const PaintContext& context) const
{
    if (zone_)
        paintRubberBand(context, context.view().unmap(zone_->normalized()));
}

} // namespace quimbel
