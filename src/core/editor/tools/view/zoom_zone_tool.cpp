/*
 * Turns a drag into a zoom. A left press starts an empty rectangle in pixels, moves stretch it,
 * and the release takes it away and decides by its width in millimetres between a click and a
 * zone. Both paths ask the host for the new zoom first and place the view only if it accepts. The
 * overlay shows the rectangle as long as it exists.
 */
#include "core/editor/tools/view/zoom_zone_tool.h"

#include "core/editor/host/canvas_host.h"
#include "core/editor/view/rubber_band.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/paint_context.h"

#include <cmath>

namespace quimbel {

namespace {
constexpr double clickZoomFactor = 1.5;
/// The model point under a pixel, unsnapped.
constexpr double exactStep = 1;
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
    if (keepsWindowShape()) {
        const QSizeF window = event.viewport.size;
        const double height = zone_->width() * window.height() / window.width();
        // The height takes its size from the width but keeps its own sign, so the rectangle stays
        // on the pointer's side. In a window of 800 by 600, a width of 200 or -200 dragged upwards
        // gives a height of -150.
        zone_->setHeight(std::copysign(height, zone_->height()));
    }
}

void ZoomZoneTool::release(const PointerEvent& event)
{
    if (!zone_)
        return;
    // Emptied before zooming, so the tool no longer counts as busy while the host works.
    // Normalised because a drag may go up or left.
    const QRectF zone = std::exchange(zone_, {})->normalized();
    const Viewport& view = event.viewport;

    // A wide but perfectly flat rectangle does nothing, as its height could not serve as a
    // divisor.
    if (isClick(zone.width() / view.PasReal()))
        zoomOnClick(zone, view);
    else if (zone.height() > 0)
        zoomOnZone(zone, view);
}

bool ZoomZoneTool::isClick(double millimetres) const
{
    // A corner-anchored zoom takes a rectangle of exactly the limit; a centred one does not.
    if (rule_.anchorTopLeft)
        return millimetres < rule_.clickMillimetres;
    return millimetres <= rule_.clickMillimetres;
}

bool ZoomZoneTool::keepsWindowShape() const
{
    return rule_.alwaysWindowShape || host().options().Souris.ZoomFenetre;
}

void ZoomZoneTool::zoomOnClick(const QRectF& zone, const Viewport& view)
{
    const QPointF at = rule_.anchorTopLeft ? zone.topLeft() : zone.center();
    const TPoint centre =
        view.EcranVersModele(at, rule_.anchorTopLeft ? exactStep : tenthOfMillimetre);
    if (!host().ChangerZoom(view.Zoom * host().options().Souris.KZoom * clickZoomFactor, false))
        return;
    host().ZoomerSurPoint(centre);
    host().MemoriserVueOld();
}

void ZoomZoneTool::zoomOnZone(const QRectF& zone, const Viewport& view)
{
    if (!rule_.anchorTopLeft) {
        // The smaller ratio keeps the whole rectangle visible: 200 by 100 pixels in a window of
        // 800 by 600 give min(4, 6) = 4.
        const double factor =
            std::min(view.size.width() / zone.width(), view.size.height() / zone.height());
        if (host().ChangerZoom(view.Zoom * factor, false)) {
            host().ZoomerSurPoint(view.EcranVersModele(zone.center(), tenthOfMillimetre));
            host().MemoriserVueOld();
        }
        return;
    }
    const TPoint corner = view.EcranVersModele(zone.topLeft(), exactStep);
    if (!host().ChangerZoom(view.Zoom * view.size.width() / zone.width(), false)) {
        host().Rafraichir();
        return;
    }
    // Read from the host after the zoom, because the scroll position counts in pixels of the new
    // scale.
    const double scale = host().viewport().scale();
    host().scrollTo(QPoint(int(std::lround(corner.X * scale)), int(std::lround(corner.Y * scale))));
    host().MemoriserVueOld();
}

void ZoomZoneTool::paintOverlay(const PaintContext& context) const
{
    if (zone_)
        paintRubberBand(context, context.view().unmap(zone_->normalized()));
}

} // namespace quimbel
