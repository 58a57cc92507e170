/*
 * Draws the marks that help a user find his way on a folio: page edge, origin, crosshair, grid,
 * rule findings and title block frames. Positions are in model units and go through the context's
 * view, while `pixelStroke` is given widths in pixels. Sizes written with `millimetre` therefore
 * grow with the zoom, whereas those lines are meant to keep their thickness. The functions share
 * no state and can be called in any order, so a later mark simply covers an earlier one.
 */
#include "core/render/folio/view_marks.h"

#include "core/model/folio/folio.h"
#include "core/model/wiring/rules/rule_marks.h"
#include "core/render/canvas/shapes.h"
#include "core/render/drawing/image_painter.h"
#include "core/render/drawing/text_painter.h"
#include "core/render/folio/folio_preview.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace quimbel {
namespace {

constexpr double markPixels = 2;
// In model units, like the text heights and distances built from it: `2 * millimetre` is 200.
constexpr int millimetre = 100;
constexpr TColor warningColor = TColor::rgb(199, 66, 0);

/// The multiples of `step` from `from` to `to`.
std::vector<double> gridStops(double from, double to, int step)
{
    std::vector<double> stops;
    // Each stop is a product rather than a running sum, so rounding errors do not pile up. From
    // -130 to 250 by 100, `k` starts at -1 and gives -100, 0, 100 and 200. `step` must be
    // positive, or the loop may not end; the early return in `DessinerGrille` sees to it.
    for (double k = std::ceil(from / step); k * step <= to; ++k)
        stops.push_back(k * step);
    return stops;
}

// Rounds to a whole QPainter unit and fills squares of one unit, so a grid point keeps its size at
// any zoom. A cross is the four neighbours of the point, with the centre left unpainted. A form
// other than `Points` is drawn as a cross.
void paintGridPoint(const PaintContext& context, QPointF point, QColor color, PreviewGrid form)
{
    const QPoint pixel = context.view().map(point).toPoint();
    const auto plot = [&](QPoint offset) {
        context.painter().fillRect(QRect(pixel + offset, QSize(1, 1)), color);
    };
    if (form == PreviewGrid::Points)
        return plot({0, 0});
    for (const QPoint offset : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)})
        plot(offset);
}

TPolice boldMarkFont(int height, TColor color)
{
    return {.Haut = height, .Color = color, .Style = fsBold};
}

Stroke locatorStroke(const PaintContext& context, bool locked)
{
    return pixelStroke(context, locked ? clRed : clGreen, markPixels);
}

void locate(const PaintContext& context, const TTexte& text, const Stroke& stroke)
{
    const QPolygonF corners = placedText(context, text).corners();
    drawPolygon(context, corners, stroke);
    // The label is half as high as the text and sits that much above its first corner: for a
    // height of 500, a label of 250 starts 250 higher. Integer division drops an odd unit.
    const int height = text.Police.Haut / 2;
    drawText(context, {text.Text[1], corners.first() - QPointF(0, height),
                       boldMarkFont(height, stroke.color)});
}

// A line is drawn from its own two ends because the box has sorted corners and would lose the
// slope: from (0, 100) to (100, 0) it would become the other diagonal. A type that matches no
// branch gets no frame.
void locate(const PaintContext& context, const TDessinDsT& drawing, const Stroke& stroke)
{
    const QRectF box = toRectF(drawing.A1, drawing.A2);
    if (drawing.IsLigne())
        drawLine(context, toPointF(drawing.A1), toPointF(drawing.A2), stroke);
    else if (drawing.IsCercle())
        drawEllipse(context, box, stroke);
    else if (drawing.Tipe == TDessinSansTexte::dst_recA)
        drawRoundedRectangle(context, box, 2 * millimetre, stroke);
    else if (drawing.Tipe == TDessinSansTexte::dst_rect)
        drawRectangle(context, box, stroke);
}

void locate(const PaintContext& context, const TLogoQH& logo, const Stroke& stroke)
{
    constexpr int height = 2 * millimetre;
    CadreImage(context, logo, stroke.color);
    drawText(context, {logo.Fichier, toPointF(logo.Pos) - QPointF(0, height),
                       boldMarkFont(height, stroke.color)});
}

} // namespace

void paintPageBorder(const PaintContext& context, const TFolio& folio, bool margins)
{
    drawRectangle(context, pageRect(folio), pixelStroke(context, clBlack, markPixels));
    if (margins)
        drawRectangle(context, toRectF(folio.PosMargeHG(), folio.PosMargeBD()),
                      {clBlack, 0, TStyloStyle::pDot});
}

void paintOrigin(const PaintContext& context, TPoint origin)
{
    drawCross(context, toPointF(origin), 2 * millimetre,
              pixelStroke(context, context.settings.CouleurOrigine, markPixels));
}

// The lines end at the visible area, so the QPainter's clip at the time the context was built sets
// their length.
void paintCrosshair(const PaintContext& context, TPoint point)
{
    const Stroke stroke{context.settings.CouleurSurbrillance};
    const QRectF& area = context.visibleArea();
    drawLine(context, QPointF(area.left(), point.Y), QPointF(area.right(), point.Y), stroke);
    drawLine(context, QPointF(point.X, area.top()), QPointF(point.X, area.bottom()), stroke);
}

void DessinerCroixPosition(const PaintContext& context, TPoint point, TColor color)
{
    // Each arm is about 141 model units long, so the cross grows with the zoom although its stroke
    // is set in pixels.
    constexpr double reach = std::numbers::sqrt2 * millimetre;
    const Stroke stroke = pixelStroke(context, color, markPixels);
    const QPointF centre = toPointF(point);
    drawLine(context, centre - QPointF(0, reach), centre + QPointF(0, reach), stroke);
    drawLine(context, centre - QPointF(reach, 0), centre + QPointF(reach, 0), stroke);
    drawRectangle(context, squareAround(centre, reach / 4), stroke);
}

void DessinerGrille(const PaintContext& context, TColor color, PreviewGrid form, int step)
{
    // Compares the rounded step: at a scale of 0.05 a pixel is 20 units on a raster device, so a
    // step of 50 gives 2.5, which rounds to the even 2 and draws nothing, while 60 gives 3 and
    // draws. Zero and negative steps end here too.
    if (std::nearbyint(step / context.pixel()) <= 2)
        return;

    const QRectF& area = context.visibleArea();
    const std::vector<double> columns = gridStops(area.left(), area.right(), step);
    const std::vector<double> rows = gridStops(area.top(), area.bottom(), step);
    if (form == PreviewGrid::Lines || form == PreviewGrid::DottedLines) {
        const Stroke pen =
            form == PreviewGrid::Lines ? Stroke{color} : Stroke{color, 0, TStyloStyle::pDot};
        for (const double x : columns)
            drawLine(context, {x, area.top()}, {x, area.bottom()}, pen);
        for (const double y : rows)
            drawLine(context, {area.left(), y}, {area.right(), y}, pen);
        return;
    }
    // The work grows with columns times rows, which the limit on small steps keeps down.
    for (const double x : columns) {
        for (const double y : rows)
            paintGridPoint(context, {x, y}, color.toQColor(), form);
    }
}

void DessinerMarqueVRE(const PaintContext& context, const TVRE& finding)
{
    // The context's `folio` is compared as it stands, so the caller must have set it; `paintFolio`
    // sets it on its own copy alone.
    if (finding.Folio != context.folio)
        return;

    const TColor color = finding.Tipe == TVREType::vreER ? clRed : warningColor;
    const QPointF centre = toPointF(finding.Pos);
    drawEllipse(context, squareAround(centre, millimetre), {color});
    // The number, 400 units high, is aligned right on the centre, and both texts start 100 units
    // to the right of it. The second text is one font height, 200 units, below the first.
    drawText(context, {QString::number(finding.Index), centre, boldMarkFont(4 * millimetre, color),
                       alignRight});
    const TPolice font = boldMarkFont(2 * millimetre, color);
    drawText(context, {finding.Text1, centre + QPointF(millimetre, 0), font});
    drawText(context, {finding.Text2, centre + QPointF(millimetre, font.Haut), font});
}

// Overload resolution picks the `locate` for each list's type. Logos have no lock of their own and
// take the colour of `locks.drawings`.
void LocaliserCartouche(const PaintContext& context, const TFolio& folio, TitleBlockLocks locks)
{
    for (const TTexte& text : folio.LCartoucheTex)
        locate(context, text, locatorStroke(context, locks.texts));
    for (const TDessinDsT& drawing : folio.LCartoucheDst)
        locate(context, drawing, locatorStroke(context, locks.drawings));
    for (const TLogoQH& logo : folio.LCartoucheLog)
        locate(context, logo, locatorStroke(context, locks.drawings));
}

} // namespace quimbel
