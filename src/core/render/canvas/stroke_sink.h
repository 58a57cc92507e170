#pragma once

#include "core/foundation/style/line_style.h"

#include <QColor>
#include <QLineF>
#include <QPolygonF>
#include <QRectF>

namespace quimbel {

/// How a curved outline is drawn, in the QPainter's units.
struct CurvedStroke {
    TStyloStyle style = TStyloStyle::pSolid;
    QColor color;
    double width = 0;
};

/// An arc in the QPainter's units, its angles in degrees counter-clockwise as seen on the sheet.
struct SheetArc {
    QPointF centre;
    double radius = 0;
    double start = 0;
    double sweep = 360;
    bool sector = false; ///< Closed by two radii.
};

/// Takes the strokes of a dash style and the curved outlines, so that a CAD drawing keeps each
/// as one entity of that style, rather than as the pieces of its dashes or of its curves.
class StrokeSink {
public:
    virtual ~StrokeSink() = default;
    /// In the QPainter's units, `width` too, and in the colour that the device would have drawn
    /// it in. False leaves the stroke to the device.
    virtual bool takeStroke(const QLineF& line, TStyloStyle style, const QColor& color,
                            double width) = 0;
    /// The same for curved outlines; their fills are painted before, as on any device.
    virtual bool takeArc(const SheetArc& arc, const CurvedStroke& stroke) = 0;
    virtual bool takeEllipse(const QRectF& box, const CurvedStroke& stroke) = 0;
    virtual bool takeRoundedRectangle(const QRectF& box, double radius,
                                      const CurvedStroke& stroke) = 0;
    /// A closed outline of straight sides, each corner once, which a CAD drawing may keep as one
    /// entity of its style; its fill is painted before.
    virtual bool takeOutline(const QPolygonF& corners, const CurvedStroke& stroke) = 0;
};

} // namespace quimbel
