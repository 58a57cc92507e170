#pragma once

#include "core/render/canvas/placed_text.h"
#include "core/render/canvas/stroke_sink.h"
#include "core/render/canvas/text_sink.h"
#include "core/render/paint_context.h"

#include <QPainter>
#include <QPicture>

#include <vector>

namespace quimbel {

/// One shape as a painter drew it, in model units: the view maps one to one.
struct RecordedShape {
    enum class Kind { Line, Outline, Ellipse, RoundedRectangle };

    Kind kind;
    QPolygonF points; ///< A line's two ends, an outline's corners; a box's corners else.
    QColor color;
    double width = 0;
    TStyloStyle style = TStyloStyle::pSolid;

    QRectF box() const { return points.boundingRect(); }
};

struct RecordedText {
    PlacedText text;
    QColor color;
};

/// Takes every stroke and text that painters hand to a CAD drawing.
class ShapeRecorder : public StrokeSink, public TextSink {
public:
    std::vector<RecordedShape> shapes;
    std::vector<RecordedText> texts;

    std::vector<RecordedShape> of(RecordedShape::Kind kind) const
    {
        std::vector<RecordedShape> found;
        for (const RecordedShape& shape : shapes) {
            if (shape.kind == kind)
                found.push_back(shape);
        }
        return found;
    }

    bool takeStroke(const QLineF& line, TStyloStyle style, const QColor& color,
                    double width) override
    {
        shapes.push_back({RecordedShape::Kind::Line, {line.p1(), line.p2()}, color, width, style});
        return true;
    }
    bool takeArc(const SheetArc&, const CurvedStroke&) override { return false; }
    bool takeEllipse(const QRectF& box, const CurvedStroke& stroke) override
    {
        return add(RecordedShape::Kind::Ellipse, box, stroke);
    }
    bool takeRoundedRectangle(const QRectF& box, double, const CurvedStroke& stroke) override
    {
        return add(RecordedShape::Kind::RoundedRectangle, box, stroke);
    }
    bool takeOutline(const QPolygonF& corners, const CurvedStroke& stroke) override
    {
        shapes.push_back(
            {RecordedShape::Kind::Outline, corners, stroke.color, stroke.width, stroke.style});
        return true;
    }
    void take(const PlacedText& text, const QColor& color) override
    {
        texts.push_back({text, color});
    }

private:
    bool add(RecordedShape::Kind kind, const QRectF& box, const CurvedStroke& stroke)
    {
        shapes.push_back({kind, QPolygonF(box), stroke.color, stroke.width, stroke.style});
        return true;
    }
};

/// What `draw` hands over, painted on a device that keeps coordinates as they are.
inline ShapeRecorder recorded(PaintOptions options, auto&& draw)
{
    ShapeRecorder recorder;
    options.strokeSink = &recorder;
    options.textSink = &recorder;
    QPicture picture;
    QPainter painter(&picture);
    draw(PaintContext(painter, {1, {}}, options));
    return recorder;
}

inline PaintOptions atScale(double scale)
{
    PaintOptions options;
    options.folioScale = scale;
    return options;
}

} // namespace quimbel
