#include "macro_importer/import/drawing_view.h"

#include "core/editor/tools/cursor.h"
#include "core/formats/cad/flat/flat_painter.h"
#include "core/foundation/error.h"

#include <QCursor>
#include <QPainter>

namespace quimbel::bravik {
namespace {

constexpr int border = 8;

} // namespace

DrawingView::DrawingView(QWidget* parent) : QWidget(parent)
{
    setObjectName("PanDXF");
    setMinimumSize(120, 120);
    setMouseTracking(true);
    setCursor(cursorFor(Cursor::ZOOM));
}

void DrawingView::show(const cad::Drawing* drawing, int layout, const QStringList& layers)
{
    flat_.reset();
    layers_ = layers;
    if (drawing && layout >= 0 && layout < int(drawing->layouts.size())) {
        try {
            flat_ = cad::Flattener(*drawing).flatten(drawing->layouts[layout]);
        } catch (const Error&) {
            flat_.reset();
        }
    }
    update();
}

void DrawingView::mousePressEvent(QMouseEvent*)
{
    if (pressed)
        pressed();
}

void DrawingView::mouseMoveEvent(QMouseEvent*)
{
    setCursor(cursorFor(Cursor::ZOOM));
}

void DrawingView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!flat_ || flat_->extents.isNull())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF target = QRectF(rect()).adjusted(border, border, -border, -border);
    QRectF source = flat_->extents;
    if (source.width() <= 0 || source.height() <= 0)
        source.adjust(-1, -1, 1, 1);
    const double ratio = target.width() / target.height();
    // Keeps the drawing's proportions, in the middle of the panel.
    const QPointF middle = source.center();
    if (source.width() / source.height() < ratio)
        source.setWidth(source.height() * ratio);
    else
        source.setHeight(source.width() / ratio);
    source.moveCenter(middle);
    cad::FlatLook look;
    look.layers = layers_;
    cad::paintFlat(painter, *flat_, cad::mappingOf(source, target), look);
}

} // namespace quimbel::bravik
