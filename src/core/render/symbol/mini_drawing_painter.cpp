/*
 * Draws the small drawing that a symbol carries, which is either a text or a figure of lines and
 * arcs. A text becomes a placed text in the mini drawing colour. For a figure, the shape is looked
 * up in tenths of the height, then scaled, moved to the drawing's position and stroked.
 */
#include "core/render/symbol/mini_drawing_painter.h"

#include "core/model/symbol/parts/mini_drawing.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/canvas/shapes.h"

#include <vector>

namespace quimbel {
namespace {

/// In tenths of the drawing's height, from its top-left corner.
struct MiniFigure {
    std::vector<std::vector<QPointF>> polylines;
    std::vector<ArcShape> arcs = {};
};

// A kind without a shape here gives an empty figure, for which the loops in paint draw nothing.
MiniFigure figureOf(TMicroDessin kind)
{
    switch (kind) {
    case TMicroDessin::mdTexte:
        break;
    case TMicroDessin::mdTrigger:
        return {{{{10, 0}, {3, 0}, {3, 10}}, {{0, 10}, {7, 10}, {7, 0}}}};
    case TMicroDessin::mdTriangle1:
        return {{{{0, 0}, {10, 5}, {0, 10}, {0, 0}}}};
    case TMicroDessin::mdTriangle2:
        return {{{{10, 0}, {0, 5}, {10, 10}, {10, 0}}}};
    case TMicroDessin::mdOu:
        return {{{{0, 0}, {6, 4}, {0, 8}}, {{2, 10}, {8, 6}}, {{10, 0}, {10, 10}}}};
    case TMicroDessin::mdC_O:
        return {{{{0, 10}, {10, 10}}, {{5, 10}, {10, 5}, {5, 0}, {0, 5}, {5, 10}}}};
    case TMicroDessin::md3etat:
        return {{{{0, 0}, {10, 0}, {5, 5}, {0, 0}}}};
    case TMicroDessin::mdAna:
        return {{{{0, 10}, {0, 5}}, {{10, 10}, {10, 5}}}, {{{5, 5}, 5, 0, 180}}};
    case TMicroDessin::mdNum:
        return {{{{2, 10}, {5, 0}}, {{5, 10}, {8, 0}}, {{0, 4}, {10, 4}}, {{0, 7}, {10, 7}}}};
    case TMicroDessin::mdInfini:
        // The second circle has its centre at 27 and a radius of 5, so it reaches x = 32: this
        // figure runs to 3.2 times its height, where the others stay within a square.
        return {{{{0, 0}, {7, 5}, {0, 10}, {0, 0}}}, {{{17, 5}, 5}, {{27, 5}, 5}}};
    }
    return {};
}

void paintMiniText(const PaintContext& context, const TMiniDessin& drawing)
{
    PlacedText text{drawing.Text, toPointF(drawing.Pos), drawing.font(), alignLeft,
                    context.settings.CoefTexte};
    text.font.Color = context.settings.CouleurMiniDessin;
    // Files hang it from its point itself.
    text.fileAnchor = FileAnchor{text.anchor, {}, attachmentOf(AttachmentRow::Top, alignLeft)};
    drawText(context, text);
}

} // namespace

void paint(const PaintContext& context, const TMiniDessin& drawing)
{
    // A text shows in normal ink alone; a figure is drawn in every ink.
    if (drawing.isText()) {
        if (context.ink == Ink::Normal)
            paintMiniText(context, drawing);
        return;
    }

    const Stroke stroke{context.settings.CouleurMiniDessin,
                        context.settings.LargeurTraitFin * context.settings.CoefTrait};
    // The height alone sets the scale. With Taille.Y = 50 a step is 5, and the point {3, 10} lands
    // (15, 50) from the corner.
    const double step = drawing.Taille.Y / 10.0;
    const QPointF corner = toPointF(drawing.Pos);
    const MiniFigure figure = figureOf(drawing.Dessin);
    for (const auto& polyline : figure.polylines) {
        QPolygonF points;
        for (const QPointF point : polyline)
            points << corner + point * step;
        // CAD files keep each side as a line of its own.
        if (!context.strokeSink) {
            drawPolyline(context, points, stroke);
            continue;
        }
        // Starts at 1 because each side joins a point to the one before it. A triangle lists its
        // first point again at the end, so its four points give three sides.
        for (qsizetype side = 1; side < points.size(); ++side)
            drawLine(context, points[side - 1], points[side], stroke);
    }
    for (const ArcShape& arc : figure.arcs)
        drawArc(context, {corner + arc.centre * step, arc.radius * step, arc.start, arc.sweep},
                stroke);
}

} // namespace quimbel
