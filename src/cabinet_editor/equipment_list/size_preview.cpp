/*
 * Draws a rectangle of a given width and height to scale, over a grid, with its text in the middle
 * and red dimension lines above and to the left. showSize() replaces what is drawn, and zoomIn()
 * and zoomOut(), which the mouse wheel also reaches, change the zoom factor. These calls just
 * store their values and ask for a repaint. paintEvent() works out the scale and positions afresh
 * from those values and the widget's current size, so a resize leaves nothing to update.
 */
#include "cabinet_editor/equipment_list/size_preview.h"

#include "cabinet_editor/equipment_list/length_texts.h"

#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

#include <QPainter>
#include <QWheelEvent>

#include <algorithm>

namespace quimbel::mokran {

namespace {

constexpr double zoomStep = 0.2;
constexpr double smallestZoom = 0.2;
constexpr double largestZoom = 5;
constexpr double gridStep = 4; ///< Millimetres.
constexpr double dimensionGap = 4;
constexpr int messageSize = 12;
constexpr QSize previewSize{260, 220};

} // namespace

SizePreview::SizePreview()
{
    setObjectName("SBP");
    setMinimumSize(previewSize);
}

void SizePreview::showSize(std::optional<QSizeF> size, const QString& tag, const QString& value)
{
    size_ = size;
    tag_ = tag;
    value_ = value;
    update();
}

void SizePreview::zoomIn()
{
    zoom_ = std::min(largestZoom, zoom_ + zoomStep);
    update();
}

void SizePreview::zoomOut()
{
    zoom_ = std::max(smallestZoom, zoom_ - zoomStep);
    update();
}

void SizePreview::wheelEvent(QWheelEvent* event)
{
    if (event->angleDelta().y() > 0)
        zoomIn();
    else if (event->angleDelta().y() < 0)
        zoomOut();
    // Accepted even when the wheel did not move vertically, so the event does not go on to a
    // parent that might scroll.
    event->accept();
}

void SizePreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // A zero or negative side counts as no size. This also keeps the grid step above zero, without
    // which the grid loops would not end.
    if (!size_ || size_->width() <= 0 || size_->height() <= 0) {
        QFont font("Arial", messageSize, QFont::Bold);
        painter.setFont(font);
        painter.setPen(Qt::red);
        painter.drawText(rect().adjusted(0, 0, 0, -height() / 3), Qt::AlignCenter,
                         tr("Aperçu non disponible"));
        painter.drawText(rect().adjusted(0, height() / 3, 0, 0), Qt::AlignCenter,
                         tr("Taille non valide"));
        return;
    }
    // Pixels per millimetre: the rectangle and its dimensions fit, then the zoom applies.
    const double room = 2 * (dimensionGap + gridStep);
    // The tighter direction decides. For 84 x 44 mm in a 260 x 220 widget, room is 16, so the
    // candidates are 260 / 100 = 2.6 and 220 / 60 = 3.67; at zoom 0.8 the scale is 2.08 pixels per
    // millimetre.
    const double scale =
        zoom_ * std::min(width() / (size_->width() + room), height() / (size_->height() + room));
    const QSizeF drawn = *size_ * scale;
    const QRectF box(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2),
                     drawn);

    painter.setPen(QPen(QColor(220, 220, 220), 0));
    const double step = gridStep * scale;
    // The remainder lines the grid up with the box, so that a grid line falls on its left edge:
    // with left at 42.64 and a step of 8.32, the first line is at 1.04 and the sixth at 42.64.
    for (double x = std::fmod(box.left(), step); x < width(); x += step)
        painter.drawLine(QPointF(x, 0), QPointF(x, height()));
    for (double y = std::fmod(box.top(), step); y < height(); y += step)
        painter.drawLine(QPointF(0, y), QPointF(width(), y));

    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, tag_ + "\n" + value_);

    painter.setPen(QPen(Qt::red, 1));
    const double gap = dimensionGap * scale;
    const QLineF across(box.left(), box.top() - gap, box.right(), box.top() - gap);
    const QLineF down(box.left() - gap, box.top(), box.left() - gap, box.bottom());
    painter.drawLine(across);
    painter.drawLine(down);
    // Centred on their arrows, however narrow the rectangle.
    const QFontMetrics metrics = painter.fontMetrics();
    const QString width = millimetres(size_->width());
    painter.drawText(QPointF(box.center().x() - metrics.horizontalAdvance(width) / 2.0,
                             across.y1() - metrics.descent() - 1),
                     width);
    const QString height = millimetres(size_->height());
    painter.save();
    // The origin moves to the middle of the vertical dimension before the turn, so the text reads
    // upwards and half its length back along the turned axis centres it.
    painter.translate(down.x1() - metrics.descent() - 1, box.center().y());
    painter.rotate(-90);
    painter.drawText(QPointF(-metrics.horizontalAdvance(height) / 2.0, 0), height);
    painter.restore();
}

} // namespace quimbel::mokran
