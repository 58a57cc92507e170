/*
 * Zooms and pans the schematic preview with the pointer. Each tool keeps the drag's state from
 * press to release and acts on the SchematicPreview it was given. A zoom goes through changeZoom,
 * which can refuse it, and the view is scrolled only if it was accepted. Panning scrolls at each
 * move instead.
 */
#include "macro_importer/import/preview_tools.h"

#include "core/editor/view/rubber_band.h"
#include "core/render/paint_context.h"
#include "macro_importer/import/schematic_preview.h"

#include <QScrollBar>

namespace quimbel::bravik {
namespace {

/// A rectangle narrower than this, in millimetres of the schematic, is a click.
constexpr double clickWidth = 3;

} // namespace

void ZoomZoneTool::press(const PointerEvent& event)
{
    if (!event.isLeft())
        return;
    dragging_ = true;
    from_ = to_ = event.pixel;
}

void ZoomZoneTool::move(const PointerEvent& event)
{
    if (!dragging_ || !event.isLeft())
        return;
    to_ = event.pixel;
    preview_.refreshOverlay();
}

void ZoomZoneTool::release(const PointerEvent& event)
{
    if (!dragging_)
        return;
    dragging_ = false;
    preview_.refreshOverlay();
    const Viewport& view = event.viewport;
    const QRectF box = QRectF(from_, to_).normalized();
    // Only the width decides, so a tall narrow drag counts as a click too.
    if (box.width() / view.PasReal() <= clickWidth) {
        const TPoint at = view.EcranVersModele(box.topLeft(), halfMillimetre);
        if (preview_.changeZoom(view.Zoom * SchematicPreview::clickZoom))
            preview_.view().centreOn(at);
        return;
    }
    if (box.height() <= 0)
        return;
    const double width = view.size.width();
    const double height = view.size.height();
    // The smaller ratio wins, so the whole box stays in view. In an 800 x 600 window, a 100 x 50
    // box gives 12 and 8: half is 600 * 50 / 800 = 37.5 and the zoom grows by 600 / 75 = 8.
    if (height / box.height() >= width / box.width()) {
        const double half = height * (box.width() / 2) / width;
        zoomOn({box.left(), box.center().y() - half}, height * view.Zoom / (2 * half));
    } else {
        const double half = width * (box.height() / 2) / height;
        zoomOn({box.center().x() - half, box.top()}, width * view.Zoom / (2 * half));
    }
    preview_.setCursorOf(Cursor::ZOOM);
}

void ZoomZoneTool::zoomOn(QPointF corner, double zoom)
{
    // Converted before changeZoom, while the pixels still match the view's scale.
    const TPoint at = preview_.view().view().EcranVersModele(corner, tenthOfMillimetre);
    if (!preview_.changeZoom(zoom))
        return;
    const double scale = preview_.view().view().scale();
    preview_.view().scrollTo(
        QPoint(int(std::lround(at.X * scale)), int(std::lround(at.Y * scale))));
}

void ZoomZoneTool::paintOverlay(const PaintContext& context) const
{
    if (dragging_)
        paintRubberBand(context, context.view().unmap(QRectF(from_, to_).normalized()));
}

void PanTool::press(const PointerEvent& event)
{
    if (event.modifiers || !(event.button == Qt::LeftButton || event.button == Qt::MiddleButton))
        return;
    dragging_ = true;
    last_ = event.pixel;
    preview_.setCursorOf(Cursor::MAIN);
}

void PanTool::move(const PointerEvent& event)
{
    if (!dragging_)
        return;
    // Old minus new, so the drawing follows the pointer: 10 pixels to the right lower the
    // horizontal scroll by 10.
    const QPointF moved = last_ - event.pixel;
    preview_.view().scrollTo(event.viewport.scroll + moved.toPoint());
    last_ = event.pixel;
}

} // namespace quimbel::bravik
