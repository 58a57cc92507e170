/*
 * Draws the figures of a flattened drawing with a QPainter, in their stored order. paintFlat works
 * out once which layers show, saves the painter's state, and gives the remaining figures one by
 * one to a FlatPainter, which skips those outside the visible area and draws the others according
 * to their kind. Strokes and fills are mapped to painter coordinates before drawing, so that pens
 * keep their width; texts and pictures change the painter's transform instead and put it back
 * afterwards.
 */
#include "core/formats/cad/flat/flat_painter.h"

#include "core/formats/cad/flat/curves.h"

#include <QPainter>
#include <QPainterPath>

namespace quimbel::cad {
namespace {

class FlatPainter {
public:
    // The painter's own transform is recorded here, before any figure changes it. The scale is the
    // geometric mean of both directions: 2 across and 8 along give 4.
    FlatPainter(QPainter& painter, const QTransform& toPainter, const FlatLook& look)
        : painter_(painter), base_(painter.transform()), toPainter_(toPainter), look_(look),
          scale_(std::sqrt(std::abs(toPainter.determinant())))
    {
    }

    void paint(const Figure& figure)
    {
        if (!shows(figure))
            return;
        const QColor color(look_.recolor ? look_.recolor(figure.color) : figure.color);
        switch (figure.kind) {
        case Figure::Kind::Stroke:
            return stroke(figure, color);
        case Figure::Kind::Fill:
            return painter_.fillPath(pathOf(figure), color);
        case Figure::Kind::Text:
            return write(figure, color);
        case Figure::Kind::Picture:
            painter_.setTransform(figure.pictureTransform() * toPainter_ * base_);
            painter_.drawImage(0, 0, figure.picture);
            return painter_.setTransform(base_);
        }
    }

private:
    double widthOf(const Figure& figure) const
    {
        // A width in drawing units wins over a weight in millimetres: width 0.5 at scale 4 gives
        // 2, whereas weight 0.25 with 4 units to the millimetre gives 1. Neither goes below the
        // thinnest line.
        return std::max(look_.thinnestLine, figure.width > 0 ? figure.width * scale_
                                                             : figure.weight * look_.millimetre);
    }

    double textHeightOf(const Figure& figure) const
    {
        return lengthOf(figure.paths.front()[2] - figure.paths.front()[1]) * scale_;
    }

    bool shows(const Figure& figure) const
    {
        if (look_.visibleArea.isNull())
            return true;
        // Bounds follow the centre of a stroke and stop at the baseline of a text, so thick lines
        // and descenders reach beyond them. The margin also gives some height to a horizontal
        // line, whose flat box would intersect nothing.
        const double margin = figure.text ? textHeightOf(figure) : widthOf(figure);
        const QRectF box = toPainter_.mapRect(figure.bounds);
        return look_.visibleArea.intersects(box.adjusted(-margin, -margin, margin, margin));
    }

    QPainterPath pathOf(const Figure& figure) const
    {
        QPainterPath path;
        for (const QPolygonF& points : figure.paths)
            path.addPolygon(toPainter_.map(points));
        return path;
    }

    void stroke(const Figure& figure, const QColor& color)
    {
        const QPen pen(color, widthOf(figure), Qt::SolidLine,
                       figure.width > 0 ? Qt::FlatCap : Qt::RoundCap, Qt::RoundJoin);
        if (painter_.pen() != pen)
            painter_.setPen(pen);
        for (const QPolygonF& points : figure.paths) {
            // A line without length becomes a dot the size of the pen.
            if (points.size() == 2 && points[0] == points[1])
                painter_.drawPoint(toPainter_.map(points[0]));
            else if (points.isClosed())
                painter_.drawPolygon(toPainter_.map(points));
            else
                painter_.drawPolyline(toPainter_.map(points));
        }
    }

    void write(const Figure& figure, const QColor& color)
    {
        if (textHeightOf(figure) < look_.smallestText)
            return;
        // Read from left to right: font pixels to drawing, drawing to painter, then the transform
        // the painter came with. Text is drawn at the origin because the run's transform already
        // holds its position and alignment.
        painter_.setTransform(figure.text->transform * toPainter_ * base_);
        painter_.setPen(color);
        painter_.setFont(figure.text->font);
        painter_.drawText(QPointF(), figure.text->text);
        painter_.setTransform(base_);
    }

    QPainter& painter_;
    const QTransform base_;
    const QTransform toPainter_;
    const FlatLook& look_;
    const double scale_;
};

} // namespace

void paintFlat(QPainter& painter, const FlatDrawing& flat, const QTransform& toPainter,
               const FlatLook& look)
{
    // Indexed by Figure::layer, which saves comparing names for each figure. An absent list shows
    // all layers, an empty one none.
    std::vector<bool> shown;
    for (const QString& layer : flat.layers)
        shown.push_back(!look.layers || look.layers->contains(layer, Qt::CaseInsensitive));

    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setBrush(Qt::NoBrush);
    FlatPainter figures(painter, toPainter, look);
    for (const Figure& figure : flat.figures) {
        if (shown[size_t(figure.layer)])
            figures.paint(figure);
    }
    painter.restore();
}

QTransform mappingOf(const QRectF& source, const QRectF& target)
{
    QTransform mapping = QTransform::fromTranslate(target.left(), target.top());
    // The minus sign turns Y over, and the source's bottom, its greatest Y, lands on the target's
    // top. For a source from Y 0 to 10 and a target from 0 to 100, Y 10 goes to 0 and Y 0 to 100.
    // An empty source would divide by zero.
    mapping.scale(target.width() / source.width(), -target.height() / source.height());
    return mapping.translate(-source.left(), -source.bottom());
}

} // namespace quimbel::cad
