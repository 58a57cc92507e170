/*
 * Paints the arc at a fixed size and lets the grid behind it tell the real scale. The real radius
 * sets the grid step and the written measure, while a copy with the shown radius is what gets
 * drawn. The grid goes down first, then the arc, then the marked radius, so that each stays
 * visible over the one before.
 */
#include "symbol_editor/dialogs/objects/arc_preview.h"

#include "core/foundation/text/number_text.h"
#include "core/render/drawing/outline_painter.h"
#include "core/render/paint_context.h"

#include <QObject>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace quimbel::plenor {

namespace {

constexpr double pixelsPerUnit = 0.05; ///< 5 pixels to the millimetre.
// In hundredths of a millimetre: 3000 units at 0.05 pixel each make 150 pixels.
constexpr int shownRadius = 3000;
constexpr int unitsPerMillimetre = 100;
constexpr int smallestStep = 3;
constexpr int crossHalf = 4;
const QColor gridGrey(160, 160, 160);

/// One square for each millimetre of the real radius; none for a radius of 0.
int gridStep(int radius)
{
    if (radius <= 0)
        return 0;
    const double millimetres = double(radius) / unitsPerMillimetre;
    // The 20 is the inverse of pixelsPerUnit, so the two must change together. A radius of 254
    // gives 3000 / (2.54 * 20) = 59.06, hence 59 pixels to the millimetre.
    return int(std::nearbyint(shownRadius / (millimetres * 20)));
}

QString paintGrid(QPainter& painter, const QRect& area, int step)
{
    const QPoint centre = area.center();
    painter.setPen(QPen(gridGrey, 1));
    // A step of 0 also ends here, without which the loop below would not advance. With the usual
    // rounding the squares vanish from a 60 mm radius on, where 2.5 rounds to 2, and only the two
    // axes remain.
    if (step < smallestStep) {
        painter.drawLine(area.left(), centre.y(), area.right(), centre.y());
        painter.drawLine(centre.x(), area.top(), centre.x(), area.bottom());
        return QObject::tr("Grille : Absente ( trop dense )");
    }
    for (int offset = 0; offset <= area.width() / 2; offset += step) {
        for (const int x : {centre.x() - offset, centre.x() + offset})
            painter.drawLine(x, area.top(), x, area.bottom());
        for (const int y : {centre.y() - offset, centre.y() + offset})
            painter.drawLine(area.left(), y, area.right(), y);
    }
    return QObject::tr("Grille : 1 mm");
}

/// From the centre toward the middle of the arc, with the radius written above it.
void paintRadius(QPainter& painter, QPointF centre, const TArc& arc)
{
    const double middle = arc.Debut == arc.Fin ? 0 : (arc.Debut + arc.Fin) / 2.0;
    const double radians = middle * std::numbers::pi / 180;
    const double length = shownRadius * pixelsPerUnit;
    QPointF tip(std::cos(radians) * length, std::sin(radians) * length);
    // When the arc passes through 0 degrees, the mean of its ends points the opposite way. From
    // 350 to 30 the mean is 190 but the middle is 10. Turning by 180 degrees negates both
    // coordinates, and the screen's downward y negates y again, so only x changes sign. Otherwise
    // y alone is flipped.
    if (arc.Fin < arc.Debut)
        tip.setX(-tip.x());
    else
        tip.setY(-tip.y());
    tip += centre;

    painter.setPen(QPen(Qt::red, 2));
    painter.drawLine(centre, tip);
    painter.drawLine(centre - QPointF(crossHalf, 0), centre + QPointF(crossHalf, 0));
    painter.drawLine(centre - QPointF(0, crossHalf), centre + QPointF(0, crossHalf));

    QFont font("Arial");
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QString text = "R = " + millimetreText(arc.Rayon) + " " + "mm";
    const QPointF middleOfRadius = (centre + tip) / 2;
    // The box ends 4 pixels above the middle of the radius, so the text does not sit on that
    // point.
    const QRectF box(middleOfRadius.x() - 100, middleOfRadius.y() - 24, 200, 20);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
}

} // namespace

QString paintArcPreview(QPainter& painter, const QRect& area, const TArc& arc)
{
    painter.fillRect(area, QColor(192, 192, 192));
    const QString grid = paintGrid(painter, area, gridStep(arc.Rayon));

    const QPointF centre = QRectF(area).center();
    TArc shown = arc;
    shown.Pos = {};
    shown.Rayon = shownRadius;
    shown.Simplifier();
    const PaintContext context(painter, {pixelsPerUnit, centre});
    paint(context, shown);
    // Takes the real arc, not the shown copy, because the text states the true radius.
    paintRadius(painter, centre, arc);
    return grid;
}

} // namespace quimbel::plenor
