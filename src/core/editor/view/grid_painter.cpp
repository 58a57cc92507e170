/*
 * Paints the grid over the visible part of an area. The step is first widened to a multiple that
 * keeps neighbours at least two pixels apart; it then sets the positions of the columns and rows
 * and the strength of the ink. Lines are filled as rectangles one pixel thick, while marks are
 * stamped at each crossing from one small picture drawn beforehand.
 */
#include "core/editor/view/grid_painter.h"

#include "core/editor/view/viewport.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/render/paint_context.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace quimbel {

namespace {

enum GridMarkForm { RoundMark, DiagonalCrossMark, UprightCrossMark };

constexpr double roomySpacing = 30; ///< Pixels between marks from which a plain mark grows.
constexpr double largestMarkRadius = 40;

/// The device positions of the grid's lines between two model coordinates.
std::vector<double> gridPositions(double from, double to, double step, double scale, double origin)
{
    std::vector<double> positions;
    // Counts whole steps from the model's zero instead of adding up the step, so scrolling does
    // not shift the grid and rounding errors do not build up. From 12 to 31 with a step of 5, the
    // count goes from 3 to 6: 15, 20, 25 and 30.
    for (double line = std::ceil(from / step); line * step <= to; ++line)
        positions.push_back(std::floor(line * step * scale + origin));
    return positions;
}

/// The grid stays behind the drawing: see-through, and fainter still as it gets dense.
QColor gridInk(TColor color, double spacing, bool lines)
{
    constexpr double fullInkSpacing = 16;
    QColor ink = color.toQColor();
    // Marks 8 pixels apart get 0.26 * 8 / 16 = 0.13; from 16 pixels on, the ink gets no stronger.
    ink.setAlphaF((lines ? 0.12 : 0.26) * std::min(1.0, spacing / fullInkSpacing));
    return ink;
}

void paintGrowingMark(QPainter& painter, double radius, int form)
{
    if (form == DiagonalCrossMark) {
        painter.drawLine(QLineF(-radius, -radius, radius, radius));
        painter.drawLine(QLineF(-radius, radius, radius, -radius));
    } else if (form == UprightCrossMark) {
        painter.drawLine(QLineF(-radius, 0, radius, 0));
        painter.drawLine(QLineF(0, -radius, 0, radius));
    } else {
        // The pen's colour must be read before the pen is removed, or the disc would lose its ink.
        painter.setBrush(painter.pen().color());
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(), radius, radius);
    }
}

/// One mark, centred in a picture of odd size. Copying it is much faster than drawing each.
QImage gridMark(const Viewport& view, const EditorOptions& options, QColor ink, double density)
{
    const auto& grid = options.Afficher.Grille;
    const double radius =
        grid.Zoom ? std::clamp(std::round(grid.Coef * view.Zoom), 1.0, largestMarkRadius) : 1;
    // The radius is at least 1 in both cases, so the clamp's limits cannot be reversed.
    const double penWidth = std::clamp(std::round(view.Zoom * 0.3), 1.0, radius);
    // Leaves room for the radius and the pen on both sides of a middle pixel: a radius of 6 and a
    // pen of 2 give 17.
    const double side = 2 * (radius + penWidth) + 1;

    QImage mark((QSizeF(side, side) * density).toSize(), QImage::Format_ARGB32_Premultiplied);
    mark.setDevicePixelRatio(density);
    mark.fill(Qt::transparent);
    QPainter painter(&mark);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(side / 2, side / 2);
    painter.setPen(QPen(ink, grid.Zoom ? penWidth : 1));

    if (grid.Zoom) {
        paintGrowingMark(painter, radius, grid.Forme);
    } else if (view.PasGrille * view.scale() >= roomySpacing) {
        // Four dots around an unpainted centre; a tighter grid gets the centre dot alone.
        for (const QPointF dot : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            painter.drawPoint(dot);
    } else {
        painter.drawPoint(QPointF());
    }
    return mark;
}

} // namespace

void paintGrid(const PaintContext& context, const Viewport& view, const QRectF& area,
               const EditorOptions& options)
{
    const QRectF shown = area & context.visibleArea();
    if (shown.isEmpty())
        return;

    constexpr double closestSpacing = 2;
    // A step of 1 at a scale of 0.3 gives ceil(2 / 0.3) = 7, so one line in seven is kept, 2.1
    // pixels apart. When the spacing is already 2 or more, the factor is 1.
    const double step =
        view.PasGrille * std::ceil(closestSpacing / (view.PasGrille * view.scale()));
    const QPointF origin = context.view().origin;
    const auto xs = gridPositions(shown.left(), shown.right(), step, view.scale(), origin.x());
    const auto ys = gridPositions(shown.top(), shown.bottom(), step, view.scale(), origin.y());
    const bool lines = options.Afficher.Grille.Ligne;
    const QColor ink =
        gridInk(colorOf(options.Couleur, SharedColor::grid), step * view.scale(), lines);

    QPainter& painter = context.painter();
    if (lines) {
        const QRectF box = context.view().map(shown);
        for (const double x : xs)
            painter.fillRect(QRectF(x, box.top(), 1, box.height()), ink);
        for (const double y : ys)
            painter.fillRect(QRectF(box.left(), y, box.width(), 1), ink);
        return;
    }

    const QImage mark = gridMark(view, options, ink, context.density());
    // A mark 17 wide reaches 8 to the left and above, which puts its middle pixel on the crossing.
    const double reach = std::floor(mark.deviceIndependentSize().width() / 2);
    for (const double y : ys) {
        for (const double x : xs)
            painter.drawImage(QPointF(x - reach, y - reach), mark);
    }
}

} // namespace quimbel
