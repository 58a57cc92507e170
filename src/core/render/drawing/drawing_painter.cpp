/*
 * Paints drawn shapes, with or without a text, by turning their style into a stroke and a fill for
 * the shared canvas functions. The first `paint` tells lines, arcs, boxes and round shapes apart;
 * `DessinerGraphismeDessinDaT` does so for boxes, arrows and dimensions. The second `paint` runs
 * graphics and text as separate passes, and `showsAsDimension` steers both, so that the lines and
 * the alignment of the text agree. The sample for style dialogs goes through the same canvas.
 */
#include "core/render/drawing/drawing_painter.h"

#include "core/foundation/text/number_text.h"
#include "core/model/document/folio_document.h"
#include "core/render/canvas/shapes.h"
#include "core/render/drawing/outline_painter.h"

#include <QPainter>

namespace quimbel {
namespace {

constexpr int roundedCornerSize = 400;
constexpr double arrowHeadSize = 200;

Stroke borderOf(const PaintContext& context, const TTraitStyle& style)
{
    return {style.ColorT, style.Width * context.settings.CoefTrait,
            StyleContourDepuisDessin(style.StyleR)};
}

Fill insideOf(const TTraitStyle& style)
{
    return {style.ColorInt, style.BrushInt};
}

void paintBox(const PaintContext& context, const TCustomDessin& drawing)
{
    // `border.style` below is the converted style: a pattern that survives the conversion is
    // printed, while one that ends up as `pSolid` without being `psSolid` is left out on paper.
    Stroke border = borderOf(context, drawing.Style);
    // On paper a border of any other style is shown only so that the rectangle can be found and
    // edited; CAD drawings keep it, continuous.
    border.drawn = context.screenItems || context.strokeSink != nullptr ||
                   drawing.Style.StyleR == TPenStyle::psSolid ||
                   border.style != TStyloStyle::pSolid;
    drawRectangle(context, toRectF(drawing.A1, drawing.A2), border, insideOf(drawing.Style));
}

void paintRound(const PaintContext& context, const TDessinDsT& drawing)
{
    const QRectF box = toRectF(drawing.A1, drawing.A2);
    const Stroke border = borderOf(context, drawing.Style);
    // The test uses the full 400 even where the corners then get 200, so a box that it rejects
    // becomes an ellipse in either case.
    if (drawing.IsCercle() || !drawing.RadiusRoundRectValide(roundedCornerSize)) {
        drawEllipse(context, box, border, insideOf(drawing.Style));
        return;
    }
    // CAD drawings round every corner alike, whatever the border's style.
    const bool halfCorners =
        drawing.Style.StyleR == TPenStyle::psSolid || context.strokeSink != nullptr;
    drawRoundedRectangle(context, box, halfCorners ? roundedCornerSize / 2 : roundedCornerSize,
                         border, insideOf(drawing.Style));
}

/// A patterned shaft is a hairline.
Stroke shaftOf(const PaintContext& context, const TTraitStyle& style)
{
    switch (style.StyleR) {
    case TPenStyle::psDash:
        return {style.ColorT, 0, TStyloStyle::pPoint2};
    case TPenStyle::psDot:
        return {style.ColorT, 0, TStyloStyle::pDot};
    case TPenStyle::psDashDot:
    case TPenStyle::psDashDotDot:
        return {style.ColorT, 0, TStyloStyle::pDashDot};
    case TPenStyle::psClear:
        return Stroke::none();
    default:
        return borderOf(context, style);
    }
}

DimensionStyle dimensionStyleOf(const PaintOptions& options)
{
    // Empty without a document as well as for one that has no dimension style; `showsAsDimension`
    // treats both alike.
    return options.document ? options.document->dimensionStyle() : std::nullopt;
}

/// The schematic editor has no tool for dimensions, and its view shows only their text.
bool showsAsDimension(const PaintOptions& options, const TDessinDaT& drawing)
{
    return drawing.IsCotationSimpleOuAvecLigne() &&
           (!options.screenItems || dimensionStyleOf(options));
}

void paintArrow(const PaintContext& context, const TDessinDaT& drawing, TPoint from, TPoint to)
{
    const Stroke shaft = shaftOf(context, drawing.Style);
    // The colour comes from the drawing, not from the shaft, so that with `psClear` the line goes
    // and the heads stay.
    const Stroke rim{drawing.Style.ColorT, shaft.width};
    const Fill head = Fill::solid(rim.color);
    if (drawing.Tipe != TDessinAvecTexte::dat_flI)
        drawLine(context, toPointF(from), toPointF(to), shaft);
    // The tip is the second point: this head points at `to`, and the one below, with the points
    // swapped, at `from`. The comparison with `dat_flD` relies on the order of the enum, as values
    // from it upward get both heads.
    drawArrowHead(context, toPointF(from), toPointF(to), arrowHeadSize, rim, head);
    if (drawing.Tipe >= TDessinAvecTexte::dat_flD)
        drawArrowHead(context, toPointF(to), toPointF(from), arrowHeadSize, rim, head);
}

void paintAttachedDimension(const PaintContext& context, const TDessinDaT& drawing)
{
    // Without points no line of the dimension is drawn, while `paint` still places its text.
    // Otherwise two plain lines are drawn, and only the one from C to D carries arrowheads.
    const auto points = drawing.CalculerPointCotation(dimensionStyleOf(context));
    if (!points)
        return;
    const Stroke stroke = shaftOf(context, drawing.Style);
    drawLine(context, toPointF(points->G), toPointF(points->E), stroke);
    drawLine(context, toPointF(points->H), toPointF(points->F), stroke);
    paintArrow(context, drawing, points->C, points->D);
}

void DessinerGraphismeDessinDaT(const PaintContext& context, const TDessinDaT& drawing)
{
    // Must come first: a dimension that is not to be shown would otherwise reach the branches
    // below and be drawn as lines and arrows.
    if (drawing.IsCotationSimpleOuAvecLigne() && !showsAsDimension(context, drawing))
        return;
    if (drawing.IsRectangle())
        paintBox(context, drawing);
    else if (drawing.IsCotationAvecLigneAttache())
        paintAttachedDimension(context, drawing);
    else
        paintArrow(context, drawing, drawing.A1, drawing.A2);
}

} // namespace

void paint(const PaintContext& context, const TDessinDsT& drawing)
{
    if (drawing.IsLigne())
        drawLine(context, toPointF(drawing.A1), toPointF(drawing.A2),
                 strokeOf(context, drawing.Style));
    else if (drawing.IsArc())
        paint(context, drawing.VersArc());
    else if (drawing.Tipe == TDessinSansTexte::dst_rect)
        paintBox(context, drawing);
    else
        paintRound(context, drawing);
}

PlacedText placedText(const PaintOptions& options, const TDessinDaT& drawing)
{
    return {drawing.Text, toPointF(drawing.PosT), drawing.Police,
            showsAsDimension(options, drawing) ? alignCentre : alignLeft,
            options.settings.CoefTexte};
}

void paint(const PaintContext& context, const TDessinDaT& drawing, Pass pass)
{
    // Graphics go first, so that the text lies on top when one call does both.
    if (pass != Pass::Texts)
        DessinerGraphismeDessinDaT(context, drawing);
    if (pass != Pass::Graphics)
        drawText(context, placedText(context, drawing));
}

void DessinerApercuTrait(QPainter& painter, const QRect& box, const TTraitStyle& style)
{
    constexpr double samplePixels = 2;
    constexpr int captionHeight = 13;

    painter.fillRect(box, clSilver.toQColor());
    // Scale 1 with the box's corner as origin makes the coordinates below relative to the box. In
    // a box 30 high the line is at y = 20 and the caption is anchored at 6, which is 13 + 1
    // higher.
    const PaintContext context(painter, {1, box.topLeft()});
    const int y = 2 * box.height() / 3;
    drawLine(context, QPointF(0, y), QPointF(box.width() - 1, y),
             {style.ColorT, samplePixels, style.StyleL, {8, 8, style.ColorT, clRed}});
    drawText(context, {millimetreText(style.Width) + " mm",
                       QPointF(box.width() / 2, y - captionHeight - 1),
                       {.Haut = captionHeight, .Color = clBlack},
                       alignCentre});
}

} // namespace quimbel
