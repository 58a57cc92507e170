/*
 * Draws a text with an optional smaller script after it, at any angle about its anchor, and
 * answers where it lies. A cheap estimate first drops texts that cannot show; a text sink then
 * takes the text in place of the painter. Otherwise the rules are drawn from the turned corners,
 * and the glyphs are drawn level under a painter turned to the text's angle. Width, corners and
 * hit test share one measure, in model units.
 */
#include "core/render/canvas/placed_text.h"

#include "core/render/canvas/shaped_text.h"
#include "core/render/canvas/shapes.h"
#include "core/render/canvas/text_sink.h"

#include <QPainter>

namespace quimbel {
namespace {

constexpr double subscriptDrop = 0.5;
/// In cell heights, from the top of the cell.
constexpr double underlineDepth = 0.91;
constexpr double ruleThickness = 0.05;
constexpr double paperSmallPrint = 0.882;
/// No glyph is wider than this many cell heights.
constexpr double widestGlyph = 1.5;
/// Cells lower than this many dots leave no trace.
constexpr double lowestVisibleCell = 0.3;

double widthBeforeAnchor(int align, double width)
{
    return align == alignRight ? width : align == alignCentre ? width / 2 : 0;
}

/// Answers without shaping the text, which is what costs.
bool mayShow(const PaintContext& context, const PlacedText& text)
{
    // The estimate serves as a margin on all sides of the anchor, so it holds for every angle and
    // alignment: ten characters without a script reach 11 * 1.5 = 16.5 cell heights.
    const double length = double(text.text.size() + text.script.size() + 1) * widestGlyph;
    return context.shows({text.anchor, text.anchor}, length * text.height()) &&
           (!context.isRaster() ||
            text.height() * context.view().scale * context.density() > lowestVisibleCell);
}

/// In the QPainter's units, along the X axis.
void drawLevel(const PaintContext& context, const PlacedText& text, QPointF anchor)
{
    const auto draw = [&](const ShapedText& shaped, QPointF corner, double height) {
        if (context.isRaster())
            shaped.drawGlyphs(context.painter(), corner, height);
        else
            shaped.drawCharacters(context.painter(), corner, height);
    };
    const double scale = context.view().scale;
    const double height = text.height() * scale;
    // A left-aligned text needs no shift, so its width is not measured here.
    if (text.align != alignLeft)
        anchor.rx() -= widthBeforeAnchor(text.align, text.width() * scale);

    draw(ShapedText::of(text.text, text.font), anchor, height);
    if (!text.script.isEmpty())
        draw(ShapedText::of(text.script, text.font),
             anchor + QPointF(widthInCellHeights(text.text, text.font),
                              text.lowered ? subscriptDrop : 0) *
                          height,
             scriptScale * height);
}

/// Qt misplaces its own underlines under scaled glyph runs, and sets them too high in a PDF.
void drawRule(const PaintContext& context, const PlacedText& text, double depth)
{
    const QPolygonF cell = text.corners();
    // The corners run clockwise from the top left of the text, so this vector points down its own
    // side and the rule turns with it.
    const QPointF down = (cell[3] - cell[0]) * depth;
    drawLine(context, cell[0] + down, cell[1] + down,
             {text.font.Color, ruleThickness * text.height()});
}

} // namespace

double PlacedText::width() const
{
    // The script is measured at its reduced scale, as `drawLevel` draws it; the two must agree or
    // aligned texts would shift.
    const double ofScript = script.isEmpty() ? 0 : scriptScale * widthInCellHeights(script, font);
    return (widthInCellHeights(text, font) + ofScript) * height();
}

QPolygonF PlacedText::corners() const
{
    const double length = width();
    const QRectF cell(-widthBeforeAnchor(align, length), 0, length, height());
    const QPolygonF level{{cell.topLeft(), cell.topRight(), cell.bottomRight(), cell.bottomLeft()}};
    // The rotation applies before the move, so the cell turns about the anchor. Qt's positive
    // angles turn clockwise where y runs down, hence the minus sign.
    return QTransform::fromTranslate(anchor.x(), anchor.y()).rotate(-double(font.Angle)).map(level);
}

bool PlacedText::contains(TPoint point) const
{
    const double length = width();
    // Turning the point back the other way lets it be tested against a level cell.
    const QPointF local = QTransform().rotate(font.Angle).map(toPointF(point) - anchor);
    return QRectF(-widthBeforeAnchor(align, length), 0, length, height()).contains(local);
}

void drawText(const PaintContext& context, const PlacedText& text)
{
    if ((text.text.isEmpty() && text.script.isEmpty()) || text.height() <= 0 ||
        !mayShow(context, text))
        return;
    if (context.textSink)
        return context.textSink->take(text, context.color(text.font.Color));

    // The rules come before the painter is turned, since their ends already include the angle and
    // would otherwise be turned twice.
    if (text.font.Style & fsUnderline)
        drawRule(context, text, underlineDepth);
    if (text.font.Style & fsStrikeOut)
        drawRule(context, text, strikeOutDepth);

    QPainter& painter = context.painter();
    painter.setPen(context.color(text.font.Color));
    const QPointF anchor = context.view().map(text.anchor);
    if (text.font.Angle == 0) {
        drawLevel(context, text, anchor);
        return;
    }
    const QTransform before = painter.worldTransform();
    painter.translate(anchor);
    painter.rotate(-double(text.font.Angle));
    // The painter's origin is now at the anchor, so the text starts from zero.
    drawLevel(context, text, {});
    painter.setWorldTransform(before);
}

double smallPrintScale(const PaintOptions& options)
{
    return options.screenItems ? 1 : paperSmallPrint;
}

TPolice levelOrUpright(TPolice font)
{
    // Any angle but 0 becomes 90, even 180 or 270.
    font.Angle = font.Angle == 0 ? 0 : 90;
    return font;
}

} // namespace quimbel
