#pragma once

#include "core/foundation/style/line_style.h"
#include "core/foundation/style/wire_type.h"
#include "core/render/paint_context.h"

#include <QPolygonF>

class QPainterPath;

/// The shapes that all painters are made of. Coordinates and widths are those of the model, and
/// colours the objects' own: ink, colour mode and clipping are seen to here.
namespace quimbel {

struct Stroke {
    TColor color;
    double width = 0; ///< Never drawn thinner than one dot.
    TStyloStyle style = TStyloStyle::pSolid;
    TCaracPointille dashes = {}; ///< For `pPointPerso` and `pPointBiColor`.
    bool drawn = true;

    /// Leaves a shape with its fill alone.
    static Stroke none() { return {.color = {}, .drawn = false}; }
};

struct Fill {
    TColor color;
    TBrushStyle style = TBrushStyle::bsClear;
    bool isPaper = false;

    static Fill solid(TColor color) { return {color, TBrushStyle::bsSolid}; }
    /// Hides what lies below with the background colour, whatever the colour mode.
    static Fill paper() { return {{}, TBrushStyle::bsSolid, true}; }
};

/// The line of a drawing: its `StyleL`, and its width times `CoefTrait`.
Stroke strokeOf(const PaintContext& context, const TTraitStyle& style);

/// As wide on the screen at every zoom.
Stroke pixelStroke(const PaintContext& context, TColor color, double pixels);

void drawLine(const PaintContext& context, QPointF from, QPointF to, const Stroke& stroke);
void drawPolyline(const PaintContext& context, const QPolygonF& points, const Stroke& stroke);
void drawPolygon(const PaintContext& context, const QPolygonF& points, const Stroke& stroke,
                 const Fill& fill = {});
void drawRectangle(const PaintContext& context, const QRectF& box, const Stroke& stroke,
                   const Fill& fill = {});

/// Around curved shapes `pPoint1` to `pPoint3` all give dashes three widths long.
void drawRoundedRectangle(const PaintContext& context, const QRectF& box, double radius,
                          const Stroke& stroke, const Fill& fill = {});
void drawEllipse(const PaintContext& context, const QRectF& box, const Stroke& stroke,
                 const Fill& fill = {});
void drawPath(const PaintContext& context, const QPainterPath& path, const Stroke& stroke,
              const Fill& fill = {});

/// Angles are in degrees, counter-clockwise from the X axis.
struct ArcShape {
    QPointF centre;
    double radius = 0;
    double start = 0;
    double sweep = 360;
};

void drawArc(const PaintContext& context, const ArcShape& arc, const Stroke& stroke);
void drawPie(const PaintContext& context, const ArcShape& arc, const Stroke& stroke,
             const Fill& fill = {});

/// A head at `tip`, `size` long and as wide, on a shaft that comes from `from`.
void drawArrowHead(const PaintContext& context, QPointF from, QPointF tip, double size,
                   const Stroke& stroke, const Fill& fill);

/// An X, `reach` from its centre along each axis.
void drawCross(const PaintContext& context, QPointF centre, double reach, const Stroke& stroke);

/// One unit toward a side of the sheet; no move for the values that name none.
QPointF unitToward(TSens side);

inline QRectF squareAround(QPointF centre, double reach)
{
    return {centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach};
}

} // namespace quimbel
