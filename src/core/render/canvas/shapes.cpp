#include "core/render/canvas/shapes.h"
#include "core/model/drawing/rounded_corners.h"

#include "core/render/canvas/curve_clipping.h"
#include "core/render/canvas/dashes.h"
#include "core/render/canvas/hatching.h"
#include "core/render/canvas/line_clipping.h"
#include "core/render/canvas/nib.h"
#include "core/render/canvas/stroke_sink.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace quimbel {
namespace {

constexpr double fineDashWidths = 4;
constexpr double axisPeriodWidths = 30;
constexpr double dottedLinePixels = 3;
constexpr double shortestCustomDashDots = 5;
constexpr int ghostFillAlpha = 48;
/// Up to this radius in dots Qt's own curve strays from the true one by a small part of a dot, and
/// a cut curve is drawn as Qt's, so that it falls exactly where the whole one does.
constexpr double faithfulCurveDots = 1000;
/// How far a chord of a larger cut curve may stray from the true curve.
constexpr double chordSagittaDots = 0.05;
/// Qt's whole ellipse runs clockwise as seen from its rightmost point; its dashes are counted so.
constexpr double wholeEllipseSweep = -360;

/// A segment in the QPainter's units, with the stretch of it that may be seen; none when no part
/// of it can mark a raster.
std::optional<DashedLine> measure(const PaintContext& context, const QLineF& line, const Nib& nib)
{
    const double length = line.length();
    if (const auto marked = nib.markedArea()) {
        const auto stretch = stretchWithin(line, *marked, nib.dot());
        if (!stretch)
            return std::nullopt;
        return DashedLine{length, *stretch};
    }
    const QRectF area = context.view().map(context.visibleArea());
    const QPointF direction = (line.p2() - line.p1()) / length;
    const double middle = QPointF::dotProduct(area.center() - line.p1(), direction);
    const double reach = (area.width() + area.height()) / 2 + nib.width();
    return DashedLine{length, {middle - reach, middle + reach}};
}

/// On a raster a dash that leaves the area that it can mark is cut there, for a dash may be longer
/// than a screen; elsewhere dashes stay whole.
void drawDashes(QPainter& painter, const QLineF& line, const DashedLine& measured,
                const std::vector<Dash>& dashes, const QPen& pen, const Nib& nib)
{
    const auto marked = nib.markedArea();
    const QPointF direction = (line.p2() - line.p1()) / line.length();
    QList<QLineF> pieces;
    pieces.reserve(qsizetype(dashes.size()));
    for (const Dash& dash : dashes) {
        const QLineF piece(line.p1() + direction * dash.from, line.p1() + direction * dash.to);
        const bool within = dash.from >= measured.visible.from && dash.to <= measured.visible.to;
        if (!marked || within) {
            pieces.append(piece);
            continue;
        }
        if (const auto stretch = stretchWithin(piece, *marked, nib.dot()))
            pieces.append(partOf(piece, *stretch, nib.dot()));
    }
    painter.setPen(pen);
    painter.drawLines(pieces);
}

void drawSolid(QPainter& painter, const QLineF& line, const QPen& pen, const Nib& nib)
{
    QLineF shown = line;
    if (const auto marked = nib.markedArea()) {
        const auto stretch = stretchWithin(line, *marked, nib.dot());
        if (!stretch)
            return;
        shown = partOf(line, *stretch, nib.dot());
    }
    painter.setPen(pen);
    painter.drawLine(shown);
}

void TracerLignePointille(const PaintContext& context, const QLineF& line,
                          const DashedLine& measured, const Nib& nib, const Stroke& stroke)
{
    const auto onDevice = [&](int length) {
        return std::max(length * context.view().scale, shortestCustomDashDots * nib.dot());
    };
    const TCaracPointille& custom = stroke.dashes;
    const double dash = onDevice(custom.Largeur2);
    const double period = dash + onDevice(custom.Largeur1);

    drawDashes(context.painter(), line, measured, periodicDashes(measured, period, {0, dash}),
               nib.pen(custom.Color1, Qt::FlatCap), nib);
    if (stroke.style == TStyloStyle::pPointBiColor)
        drawDashes(context.painter(), line, measured,
                   periodicDashes(measured, period, {dash, period}),
                   nib.pen(custom.Color2, Qt::FlatCap), nib);
}

void TracerLigneStyle(const PaintContext& context, const QLineF& line, const Nib& nib,
                      const Stroke& stroke)
{
    if (line.isNull())
        return;

    using enum TStyloStyle;
    if (context.strokeSink && context.strokeSink->takeStroke(
                                  line, stroke.style, context.color(stroke.color), nib.width()))
        return;
    const auto measured = measure(context, line, nib);
    if (!measured)
        return;
    QPainter& painter = context.painter();
    const double unit = nib.dashUnit();
    switch (stroke.style) {
    case pSolid:
        drawSolid(painter, line, nib.pen(stroke.color), nib);
        break;
    case pPoint1:
    case pPoint2:
    case pPoint3:
        drawDashes(painter, line, *measured,
                   equalDashes(*measured, int(stroke.style) * fineDashWidths * unit),
                   nib.pen(stroke.color), nib);
        break;
    case pDot:
        drawDashes(
            painter, line, *measured,
            periodicDashes(*measured, 2 * dottedLinePixels * unit, {0, dottedLinePixels * unit}),
            nib.pen(stroke.color, Qt::FlatCap), nib);
        break;
    case pDashDot:
        drawDashes(painter, line, *measured, axisDashes(*measured, axisPeriodWidths * unit),
                   nib.pen(stroke.color), nib);
        break;
    case pPointPerso:
    case pPointBiColor:
        TracerLignePointille(context, line, *measured, nib, stroke);
        break;
    }
}

/// Cut into the runs that cross the marked area, drawn as one path so that where they cross they
/// are shaded once, as a single polyline is.
void drawSolidPolyline(QPainter& painter, const QPolygonF& points, const QPen& pen, const Nib& nib)
{
    const auto marked = nib.markedArea();
    const QList<QPolygonF> runs =
        marked ? runsWithin(points, *marked, nib.dot()) : QList<QPolygonF>{points};
    if (runs.isEmpty())
        return;
    painter.setPen(pen);
    if (runs.size() == 1) {
        painter.drawPolyline(runs.constFirst());
        return;
    }
    QPainterPath path;
    for (const QPolygonF& run : runs)
        path.addPolygon(run);
    painter.strokePath(path, pen);
}

/// Straight sides are dashed one by one, so that every corner is marked.
void strokePolyline(const PaintContext& context, const QPolygonF& points, const Nib& nib,
                    const Stroke& stroke)
{
    if (!stroke.drawn)
        return;
    if (stroke.style == TStyloStyle::pSolid) {
        drawSolidPolyline(context.painter(), points, nib.pen(stroke.color), nib);
        return;
    }
    for (qsizetype index = 1; index < points.size(); ++index)
        TracerLigneStyle(context, {points[index - 1], points[index]}, nib, stroke);
}

/// Whether a CAD drawing keeps a closed outline of straight sides whole.
bool sinkTakesOutline(const PaintContext& context, const QPolygonF& corners, const Nib& nib,
                      const Stroke& stroke)
{
    if (!stroke.drawn || !context.strokeSink)
        return false;
    return context.strokeSink->takeOutline(
        corners, {stroke.style, context.color(stroke.color), nib.width()});
}

QPen curvePen(const Nib& nib, const Stroke& stroke)
{
    using enum TStyloStyle;
    if (stroke.style == pSolid || stroke.style == pPointPerso || stroke.style == pPointBiColor)
        return nib.pen(stroke.color);

    QList<qreal> pattern = {3, 3};
    if (stroke.style == pDashDot)
        pattern = {10, 3, 5, 3};
    else if (stroke.style != pDot && stroke.width <= 0)
        pattern = {9, 3}; // Or a dashed hairline would pass for a dotted one.
    for (qreal& length : pattern)
        length *= nib.dashUnit() / nib.width();

    QPen pen = nib.pen(stroke.color, Qt::FlatCap);
    pen.setDashPattern(pattern);
    return pen;
}

void RemplirFormeDessin(const PaintContext& context, const QPainterPath& outline, const Fill& fill)
{
    if (fill.style == TBrushStyle::bsClear)
        return;
    if (fill.style != TBrushStyle::bsSolid) {
        HachurerForme(context, outline, fill);
        return;
    }

    QColor color = context.color(fill.color);
    if (context.ink == Ink::Ghost)
        color.setAlpha(ghostFillAlpha);
    else if (fill.isPaper)
        color = context.settings.CouleurFond.toQColor();
    // White is the paper: blackening it would hide the texts of every box that masks the sheet.
    else if (context.ink == Ink::Normal && fill.color == clWhite)
        color = Qt::white;
    context.painter().fillPath(outline, color);
}

QRectF boxOf(const DeviceArc& arc)
{
    const QPointF reach(arc.rx, arc.ry);
    return {arc.centre - reach, arc.centre + reach};
}

bool isFaithful(const DeviceArc& arc, const Nib& nib)
{
    return std::max(arc.rx, arc.ry) <= faithfulCurveDots * nib.dot();
}

/// A stretch of an arc as Qt draws it, on the same box, or for a large one as points on the true
/// curve, which Qt's own strays from by many dots. Qt draws a curve a quarter at a time, and a cut
/// curve of the first kind is made of whole quarters, so that each falls where it does in the whole
/// curve.
QPainterPath spanPath(const DeviceArc& arc, const AngleSpan& span, const Nib& nib)
{
    QPainterPath path;
    if (!isFaithful(arc, nib)) {
        path.addPolygon(pointsAlong(arc, span, chordSagittaDots * nib.dot()));
        return path;
    }
    const double sense = arc.sweep < 0 ? -1 : 1;
    const double from = arc.start + sense * span.from;
    path.arcMoveTo(boxOf(arc), from);
    path.arcTo(boxOf(arc), from, sense * (span.to - span.from));
    return path;
}

/// Each stretch starts its dashes at its length along the curve, so that they stay where they were.
void strokeDashedSpans(QPainter& painter, const DeviceArc& arc, const QList<AngleSpan>& spans,
                       const Nib& nib, const QPen& pen)
{
    const QList<qreal> pattern = pen.dashPattern();
    const double period = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    for (const AngleSpan& span : spans) {
        QPen shifted = pen;
        // Kept within one period: a stretch may start millions of widths along the curve.
        const double offset = pen.dashOffset() + lengthTo(arc, span.from) / pen.widthF();
        shifted.setDashOffset(std::fmod(offset, period));
        painter.strokePath(spanPath(arc, span, nib), shifted);
    }
}

/// Drawn as one path, so that where two stretches meet they are shaded once.
void strokeSolidSpans(QPainter& painter, const DeviceArc& arc, const QList<AngleSpan>& spans,
                      const Nib& nib, const QPen& pen)
{
    QPainterPath path;
    for (const AngleSpan& span : spans)
        path.addPath(spanPath(arc, span, nib));
    if (!path.isEmpty())
        painter.strokePath(path, pen);
}

/// On a raster only the stretches of a curve that can mark the device are stroked: a rasteriser
/// walks the whole of a curve, which at a high zoom is hundreds of screens round.
void strokeArc(QPainter& painter, const QPainterPath& whole, const DeviceArc& arc, const Nib& nib,
               const QPen& pen)
{
    const auto area = nib.reachedArea();
    const bool dashed = pen.style() != Qt::SolidLine;
    const bool flat = arc.rx <= 0 || arc.ry <= 0;
    // Qt's dasher counts along its own flattening of the curve, which no cut piece can repeat; a
    // curve that Qt draws faithfully costs little drawn whole.
    const bool keptWhole = dashed && isFaithful(arc, nib);
    if (!area || flat || keptWhole || liesWithin(arc, *area)) {
        painter.strokePath(whole, pen);
        return;
    }
    const QList<AngleSpan> within = spansWithin(arc, *area);
    const QList<AngleSpan> spans = isFaithful(arc, nib) ? toQuarters(arc, within) : within;
    if (dashed)
        strokeDashedSpans(painter, arc, spans, nib, pen);
    else
        strokeSolidSpans(painter, arc, spans, nib, pen);
}

/// `sink` offers the outline to the stroke sink, which may keep it whole. An outline that is an
/// arc of an ellipse names it in `arc`, and may be cut.
template <typename Sink>
void drawCurved(const PaintContext& context, const QPainterPath& outline, const Nib& nib,
                const Stroke& stroke, const Fill& fill, Sink sink,
                const std::optional<DeviceArc>& arc = std::nullopt)
{
    RemplirFormeDessin(context, outline, fill);
    if (!stroke.drawn)
        return;
    const CurvedStroke curved{stroke.style, context.color(stroke.color), nib.width()};
    if (context.strokeSink && sink(*context.strokeSink, curved))
        return;
    if (arc)
        strokeArc(context.painter(), outline, *arc, nib, curvePen(nib, stroke));
    else
        context.painter().strokePath(outline, curvePen(nib, stroke));
}

bool noSink(StrokeSink&, const CurvedStroke&)
{
    return false;
}

QRectF arcBox(const Nib& nib, const ArcShape& arc)
{
    return nib.mapRound(squareAround(arc.centre, arc.radius));
}

DeviceArc deviceArc(const QRectF& box, double start, double sweep)
{
    return {box.center(), box.width() / 2, box.height() / 2, start, sweep};
}

QPainterPath arcPath(const Nib& nib, const ArcShape& arc)
{
    const QRectF box = arcBox(nib, arc);
    QPainterPath path;
    path.arcMoveTo(box, arc.start);
    path.arcTo(box, arc.start, arc.sweep);
    return path;
}

auto sheetArcSink(const Nib& nib, const ArcShape& arc, bool sector)
{
    const QRectF box = arcBox(nib, arc);
    const SheetArc onSheet{box.center(), box.width() / 2, arc.start, arc.sweep, sector};
    return [onSheet](StrokeSink& sink, const CurvedStroke& curved) {
        return sink.takeArc(onSheet, curved);
    };
}

} // namespace

Stroke strokeOf(const PaintContext& context, const TTraitStyle& style)
{
    return {style.ColorT, style.Width * context.settings.CoefTrait, style.StyleL};
}

Stroke pixelStroke(const PaintContext& context, TColor color, double pixels)
{
    return {color, pixels * context.pixel()};
}

void drawLine(const PaintContext& context, QPointF from, QPointF to, const Stroke& stroke)
{
    if (!stroke.drawn || !context.shows(QRectF(from, to).normalized(), stroke.width))
        return;

    const Nib nib(context, stroke);
    const QLineF line(nib.map(from), nib.map(to));
    // A CAD drawing may give continuous lines a line type of their own.
    if (stroke.style == TStyloStyle::pSolid && !context.strokeSink) {
        drawSolid(context.painter(), line, nib.pen(stroke.color, nib.lineCap()), nib);
    } else {
        TracerLigneStyle(context, line, nib, stroke);
    }
}

void drawPolyline(const PaintContext& context, const QPolygonF& points, const Stroke& stroke)
{
    if (!context.shows(points.boundingRect(), stroke.width))
        return;
    const Nib nib(context, stroke);
    strokePolyline(context, nib.map(points), nib, stroke);
}

void drawPolygon(const PaintContext& context, const QPolygonF& points, const Stroke& stroke,
                 const Fill& fill)
{
    if (points.isEmpty() || !context.shows(points.boundingRect(), stroke.width))
        return;

    const Nib nib(context, stroke);
    const QPolygonF corners = nib.map(points);
    QPolygonF outline = corners;
    outline.append(outline.constFirst());
    if (fill.style != TBrushStyle::bsClear) {
        QPainterPath path;
        path.addPolygon(outline);
        RemplirFormeDessin(context, path, fill);
    }
    if (!sinkTakesOutline(context, corners, nib, stroke))
        strokePolyline(context, outline, nib, stroke);
}

void drawRectangle(const PaintContext& context, const QRectF& box, const Stroke& stroke,
                   const Fill& fill)
{
    drawPolygon(context, {{box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()}},
                stroke, fill);
}

void drawRoundedRectangle(const PaintContext& context, const QRectF& box, double radius,
                          const Stroke& stroke, const Fill& fill)
{
    if (!context.shows(box, stroke.width))
        return;
    const Nib nib(context, stroke);
    const QRectF mapped = nib.map(box);
    const double mappedRadius = radius * context.view().scale;
    const QPainterPath path = CheminRectangleArrondi(mapped, mappedRadius);
    drawCurved(context, path, nib, stroke, fill, [&](StrokeSink& sink, const CurvedStroke& curved) {
        return sink.takeRoundedRectangle(mapped, mappedRadius, curved);
    });
}

void drawEllipse(const PaintContext& context, const QRectF& box, const Stroke& stroke,
                 const Fill& fill)
{
    if (!context.shows(box, stroke.width))
        return;
    const Nib nib(context, stroke);
    const QRectF mapped = nib.mapRound(box);
    QPainterPath path;
    path.addEllipse(mapped);
    const auto sink = [&](StrokeSink& sink, const CurvedStroke& curved) {
        return sink.takeEllipse(mapped, curved);
    };
    drawCurved(context, path, nib, stroke, fill, sink, deviceArc(mapped, 0, wholeEllipseSweep));
}

void drawPath(const PaintContext& context, const QPainterPath& path, const Stroke& stroke,
              const Fill& fill)
{
    if (!context.shows(path.controlPointRect(), stroke.width))
        return;
    const Nib nib(context, stroke);
    QPainterPath mapped = path;
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPointF point = nib.map(QPointF(path.elementAt(index)));
        mapped.setElementPositionAt(index, point.x(), point.y());
    }
    drawCurved(context, mapped, nib, stroke, fill, noSink);
}

void drawArc(const PaintContext& context, const ArcShape& arc, const Stroke& stroke)
{
    if (!context.shows(squareAround(arc.centre, arc.radius), stroke.width))
        return;
    const Nib nib(context, stroke);
    drawCurved(context, arcPath(nib, arc), nib, stroke, {}, sheetArcSink(nib, arc, false),
               deviceArc(arcBox(nib, arc), arc.start, arc.sweep));
}

void drawPie(const PaintContext& context, const ArcShape& arc, const Stroke& stroke,
             const Fill& fill)
{
    if (!context.shows(squareAround(arc.centre, arc.radius), stroke.width))
        return;
    const Nib nib(context, stroke);
    QPainterPath path = arcPath(nib, arc);
    path.lineTo(nib.map(arc.centre));
    path.closeSubpath();
    drawCurved(context, path, nib, stroke, fill, sheetArcSink(nib, arc, true));
}

void drawArrowHead(const PaintContext& context, QPointF from, QPointF tip, double size,
                   const Stroke& stroke, const Fill& fill)
{
    if (from == tip)
        return;
    const QPointF along = (tip - from) * size / QLineF(from, tip).length();
    const QPointF across = QPointF(-along.y(), along.x()) / 2;
    drawPolygon(context, {{tip, tip - along + across, tip - along - across}}, stroke, fill);
}

QPointF unitToward(TSens side)
{
    switch (side) {
    case TSens::haut:
        return {0, -1};
    case TSens::bas:
        return {0, 1};
    case TSens::droite:
        return {1, 0};
    case TSens::gauche:
        return {-1, 0};
    default:
        return {};
    }
}

void drawCross(const PaintContext& context, QPointF centre, double reach, const Stroke& stroke)
{
    const QRectF box = squareAround(centre, reach);
    drawLine(context, box.topLeft(), box.bottomRight(), stroke);
    drawLine(context, box.bottomLeft(), box.topRight(), stroke);
}

} // namespace quimbel
