/*
 * Fits flattened layouts to paper and breaks them down into lines, loops and pictures on whole
 * coordinates. A `Sheet` settles the page in drawing units and its size in millimetres, and
 * `toDevice` derives the scale from the two. `Plotter::plot` maps each figure with it and hands
 * the result to the writer's `usePen`, `stroke`, `fill` or `picture`. The last pen and the cut
 * letters are kept between calls of `plot`.
 */
#include "core/formats/cad/vector/sheet.h"

#include <QPainter>

namespace quimbel::cad {
namespace {

/// In millimetres: around a drawing that has no sheet, and the most that PDF allows a page.
constexpr double sheetMargin = 5;
constexpr double longestSide = 5000;

QPolygon onGrid(const QPolygonF& path, const QTransform& toDevice, double limit)
{
    QPolygon points;
    points.reserve(path.size());
    for (const QPointF point : path) {
        const QPointF exact = toDevice.map(point);
        // Clamped before rounding, since a far-off point would overflow an int. Neighbours that
        // round to the same spot merge: 0.2, 0.4 and 1.3 on one axis become 0 and 1.
        const QPoint rounded(qRound(std::clamp(exact.x(), -limit, limit)),
                             qRound(std::clamp(exact.y(), -limit, limit)));
        if (points.isEmpty() || points.back() != rounded)
            points << rounded;
    }
    return points;
}

} // namespace

Sheet::Sheet(Flattener& flattener, const Drawing& drawing, const Layout& layout)
    : flat(flattener.flatten(layout)), page(layout.page)
{
    if (page.isEmpty()) {
        // The margin is wanted in drawing units: 5 mm are 0.005 units in a drawing made in metres.
        const double margin = sheetMargin / drawing.millimetresPerUnit;
        page = flat.extents.adjusted(-margin, -margin, margin, margin);
    }
    size = page.size() * drawing.millimetresPerUnit;
    // Only the paper shrinks, not the page: 10000 x 2000 mm becomes 5000 x 1000, and `toDevice`
    // and `widthOf` then work at half scale.
    if (std::max(size.width(), size.height()) > longestSide)
        size.scale(longestSide, longestSide, Qt::KeepAspectRatio);
}

Sheet::Sheet(Flattener& flattener, const Layout& layout, const Sheet& first)
    : flat(flattener.flatten(layout)), page(first.page), size(first.size)
{
}

QTransform Sheet::toDevice(double unitsPerMillimetre, bool yUp) const
{
    // Device units per drawing unit: a page 420 units wide on 210 mm of paper, at 40 units per
    // millimetre, gives 20.
    const double scale = unitsPerMillimetre * size.width() / page.width();
    // The shift applies before the scale. In drawings y grows upwards, so `page.bottom()`, the
    // largest y, is the upper edge: without `yUp` it maps to 0.
    return QTransform::fromScale(scale, yUp ? scale : -scale)
        .translate(-page.left(), yUp ? -page.top() : -page.bottom());
}

double Sheet::widthOf(const Figure& stroke) const
{
    // A width is in drawing units and follows the scale of the sheet; a weight is in millimetres
    // already.
    const double width =
        stroke.width > 0 ? stroke.width * size.width() / page.width() : stroke.weight;
    return std::clamp(width, hairline, longestSide);
}

std::vector<const Layout*> layoutsToPrint(const Drawing& drawing)
{
    std::vector<const Layout*> layouts;
    for (const Layout& layout : drawing.layouts) {
        if (!layout.entities.empty() || !layout.page.isEmpty())
            layouts.push_back(&layout);
    }
    // Keeps the result from being empty, which `firstSheet` relies on. The drawing must have at
    // least one layout.
    if (layouts.empty())
        layouts.push_back(&drawing.layouts.front());
    return layouts;
}

Sheet firstSheet(const Drawing& drawing)
{
    Flattener flattener(drawing);
    return {flattener, drawing, *layoutsToPrint(drawing).front()};
}

double shortCoordinateScale(const Sheet& sheet, double finest)
{
    // A little below 32767. A side of 1000 mm allows 32 units per millimetre, unless `finest` is
    // less.
    constexpr double reach = 32000;
    return std::min(finest, reach / std::max(sheet.size.width(), sheet.size.height()));
}

void Plotter::plot(const Sheet& sheet, const Device& device)
{
    const QTransform toDevice = sheet.toDevice(device.unitsPerMillimetre, device.yUp);
    for (const Figure& figure : sheet.flat.figures) {
        QList<QPolygon> paths;
        for (const QPolygonF& path : figure.text ? letters_.of(*figure.text) : figure.paths)
            paths << onGrid(path, toDevice, device.largestCoordinate);

        if (figure.kind == Figure::Kind::Picture) {
            plotPicture(figure, toDevice, paths.front());
        } else if (figure.kind == Figure::Kind::Stroke || (figure.text && device.hollowLetters)) {
            // At least one unit below, as a thin line may round to 0 on a coarse device.
            const int width = qRound((figure.text ? hairline : sheet.widthOf(figure)) *
                                     device.unitsPerMillimetre);
            choosePen({figure.color, std::max(width, 1), figure.width == 0});
            // A path that shrank to one point gets a second beside it, so that it still leaves a
            // dot.
            for (QPolygon& path : paths)
                stroke(path.size() > 1 ? path : path << path.front() + QPoint(1, 0));
        } else {
            // Checked before closing, which would bring a two-point loop up to three.
            paths.removeIf([](const QPolygon& loop) { return loop.size() < 3; });
            for (QPolygon& loop : paths) {
                if (const QPoint first = loop.front(); loop.back() != first)
                    loop << first;
            }
            if (!paths.isEmpty())
                fill(paths, figure.color);
        }
    }
}

void Plotter::plotPicture(const Figure& figure, const QTransform& toDevice, const QPolygon& box)
{
    constexpr int mostPixels = 2048;
    const QSizeF area = toDevice.mapRect(figure.bounds).size();
    if (area.isEmpty())
        return;
    // The longer side keeps the picture's own pixel count up to 2048; the proportions come from
    // the area on paper, as the picture may be turned or stretched.
    const int side =
        std::min(mostPixels, std::max(figure.picture.width(), figure.picture.height()));
    const QSize size = area.scaled(side, side, Qt::KeepAspectRatio).toSize().expandedTo({1, 1});

    QImage upright(size, QImage::Format_RGB32);
    // Shows through where the picture is transparent or, being turned, does not reach the corners.
    upright.fill(Qt::white);
    QPainter painter(&upright);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Read from the last step back: the picture's pixels go into the drawing, its upper left
    // corner moves to the origin, and the scale turns y downwards and fits the image.
    painter.scale(size.width() / figure.bounds.width(), -size.height() / figure.bounds.height());
    painter.translate(-figure.bounds.left(), -figure.bounds.bottom());
    painter.setTransform(figure.pictureTransform(), true);
    painter.drawImage(0, 0, figure.picture);
    painter.end();
    picture(upright, box.boundingRect());
}

void Plotter::picture(const QImage&, const QRect& box)
{
    choosePen({qRgb(0, 0, 0), 1});
    stroke(QPolygon(box, true));
}

void Plotter::choosePen(const Pen& pen)
{
    // The initial width of -1 matches no pen chosen here, so the first one always reaches the
    // writer.
    if (std::exchange(pen_, pen) != pen)
        usePen(pen);
}

} // namespace quimbel::cad
