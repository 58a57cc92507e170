#include "core/output/cad/cad_builder.h"
#include "core/output/cad/cad_line_styles.h"
#include "core/output/cad/cad_line_types.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

/// Relative to the lengths compared.
constexpr double roundness = 1e-6;
constexpr double fullTurn = 360;

/// The painter's transform onto the drawing, whose Y grows upwards.
QTransform toDrawingOf(const QPainter& painter)
{
    return painter.combinedTransform() * QTransform::fromScale(1, -1);
}

/// How much the transform scales lengths, when it keeps circles round; 0 when it does not.
double uniformScale(const QTransform& transform)
{
    const QPointF x(transform.m11(), transform.m12());
    const QPointF y(transform.m21(), transform.m22());
    const double lengthX = std::hypot(x.x(), x.y());
    const double lengthY = std::hypot(y.x(), y.y());
    const double size = std::max(lengthX, lengthY);
    const bool round = std::abs(lengthX - lengthY) <= roundness * size &&
                       std::abs(QPointF::dotProduct(x, y)) <= roundness * size * size;
    return round ? lengthX : 0;
}

/// Whether the transform keeps level and upright lines so, as a rotation by quarter turns does.
bool keepsAxes(const QTransform& transform)
{
    const double size = std::abs(transform.m11()) + std::abs(transform.m12());
    return std::abs(transform.m12()) <= roundness * size ||
           std::abs(transform.m11()) <= roundness * size;
}

/// The angle of the point in degrees, counter-clockwise from the X axis, in 0..360.
double angleOf(QPointF centre, QPointF point)
{
    const double degrees =
        qRadiansToDegrees(std::atan2(point.y() - centre.y(), point.x() - centre.x()));
    return degrees < 0 ? degrees + fullTurn : degrees;
}

double turnFrom(double start, double angle)
{
    const double turn = std::fmod(angle - start, fullTurn);
    return turn < 0 ? turn + fullTurn : turn;
}

/// The arc on the drawing, running counter-clockwise from its start, whatever the transform
/// mirrors or turns.
cad::Arc drawingArc(const SheetArc& arc, const QTransform& toDrawing, double scale)
{
    // The sheet's Y grows downwards, so its counter-clockwise angles turn the other way.
    const auto onSheet = [&](double degrees) {
        const double radians = qDegreesToRadians(degrees);
        return toDrawing.map(arc.centre +
                             arc.radius * QPointF(std::cos(radians), -std::sin(radians)));
    };
    const QPointF centre = toDrawing.map(arc.centre);
    const double first = angleOf(centre, onSheet(arc.start));
    const double middle = angleOf(centre, onSheet(arc.start + arc.sweep / 2));
    const double last = angleOf(centre, onSheet(arc.start + arc.sweep));
    const double radius = arc.radius * scale;
    if (turnFrom(first, middle) <= turnFrom(first, last))
        return {centre, radius, first, last};
    return {centre, radius, last, first};
}

/// Rounded corners of a quarter turn each, clockwise from the top side's left end.
cad::Polyline roundedRectangle(const QRectF& box, double radius)
{
    const double left = box.left(), right = box.right();
    const double bottom = box.top(), top = box.bottom(); // The drawing's Y grows upwards.
    if (radius <= 0)
        return {{{{left, top}}, {{right, top}}, {{right, bottom}}, {{left, bottom}}}, true};
    const double corner = -std::tan(M_PI / 8);
    return {{{{left + radius, top}},
             {{right - radius, top}, corner},
             {{right, top - radius}},
             {{right, bottom + radius}, corner},
             {{right - radius, bottom}},
             {{left + radius, bottom}, corner},
             {{left, bottom + radius}},
             {{left, top - radius}, corner}},
            true};
}

cad::Shape ellipseOfBox(QPointF centre, QPointF halfAcross, QPointF halfUp)
{
    const double across = std::hypot(halfAcross.x(), halfAcross.y());
    const double up = std::hypot(halfUp.x(), halfUp.y());
    if (std::abs(across - up) <= roundness * std::max(across, up))
        return cad::Circle{centre, across};
    if (across >= up)
        return cad::Ellipse{centre, halfAcross, up / across};
    return cad::Ellipse{centre, halfUp, across / up};
}

} // namespace

bool CadBuilder::takeArc(const SheetArc& arc, const CurvedStroke& stroke)
{
    const QTransform toDrawing = toDrawingOf(painter_);
    const double scale = uniformScale(toDrawing);
    if (scale <= 0)
        return false;
    if (arc.radius <= 0)
        return true;
    const bool wireFrame = option().Qualite == TQualite::qFilaire;
    if (std::abs(arc.sweep) >= fullTurn) {
        const cad::Arc circle{toDrawing.map(arc.centre), arc.radius * scale, 0, fullTurn};
        if (arcSegments_ > 0 && !wireFrame)
            addSegmentedArc(circle, stroke, scale);
        else
            addCurve(cad::Circle{circle.centre, circle.radius}, stroke, scale);
        return true;
    }
    const cad::Arc onDrawing = drawingArc(arc, toDrawing, scale);
    if (arcSegments_ > 0 && !arc.sector) {
        addSegmentedArc(onDrawing, stroke, scale);
        return true;
    }
    const QPointF first = onCircle(onDrawing.centre, onDrawing.radius, onDrawing.start);
    const QPointF last = onCircle(onDrawing.centre, onDrawing.radius, onDrawing.end);
    if (!arc.sector) {
        addCurve(onDrawing, stroke, scale);
    } else if (wireFrame) {
        addCurve(onDrawing, stroke, scale);
        addCurve(cad::Line{onDrawing.centre, first}, stroke, scale);
        addCurve(cad::Line{onDrawing.centre, last}, stroke, scale);
    } else {
        // The centre, then the arc, closed back to the centre.
        cad::Polyline sector = arcPolyline(onDrawing, 0);
        sector.vertices.insert(sector.vertices.begin(), cad::Vertex{onDrawing.centre});
        sector.closed = true;
        addCurve(std::move(sector), stroke, scale);
    }
    return true;
}

bool CadBuilder::takeEllipse(const QRectF& box, const CurvedStroke& stroke)
{
    const QTransform toDrawing = toDrawingOf(painter_);
    const double scale = uniformScale(toDrawing);
    if (scale <= 0)
        return false;
    // A flat ellipse is a line, which the device draws as such.
    if (box.width() <= 0 || box.height() <= 0)
        return false;
    const QPointF centre = toDrawing.map(box.center());
    const QPointF halfAcross = toDrawing.map(box.center() + QPointF(box.width() / 2, 0)) - centre;
    const QPointF halfUp = toDrawing.map(box.center() + QPointF(0, box.height() / 2)) - centre;
    addCurve(ellipseOfBox(centre, halfAcross, halfUp), stroke, scale);
    return true;
}

bool CadBuilder::takeRoundedRectangle(const QRectF& box, double radius, const CurvedStroke& stroke)
{
    const QTransform toDrawing = toDrawingOf(painter_);
    const double scale = uniformScale(toDrawing);
    if (scale <= 0 || !keepsAxes(toDrawing))
        return false;
    const QRectF onSheet = box.normalized();
    const double fitting = std::clamp(radius, 0.0, std::min(onSheet.width(), onSheet.height()) / 2);
    const QRectF onDrawing = toDrawing.mapRect(onSheet);
    addCurve(roundedRectangle(onDrawing, fitting * scale), stroke, scale);
    return true;
}

void CadBuilder::addSegmentedArc(const cad::Arc& arc, const CurvedStroke& stroke, double scale)
{
    double extent = turnFrom(arc.start, arc.end);
    if (extent <= 0)
        extent = fullTurn;
    // However few sides a full turn has, an arc has one at least.
    const int sides = std::max(1, int(std::lround(arcSegments_ * extent / fullTurn)));
    cad::Polyline polyline;
    for (int side = 0; side <= sides; ++side) {
        const double angle = arc.start + extent * side / sides;
        polyline.vertices.push_back({onCircle(arc.centre, arc.radius, angle)});
    }
    addCurve(std::move(polyline), stroke, scale);
}

void CadBuilder::addCurve(cad::Shape shape, const CurvedStroke& stroke, double scale)
{
    const bool wireFrame = option().Qualite == TQualite::qFilaire;
    cad::Entity entity{std::move(shape), layer_, cad::Color::of(stroke.color.rgb())};
    entity.lineType = cadLineTypeName(wireFrame ? thinLineTypes : wideLineTypes, stroke.style);
    if (!wireFrame) {
        // Lines with widths are polylines of constant width; an ellipse has no such form.
        const double width = stroke.width * scale;
        if (const auto* arc = std::get_if<cad::Arc>(&entity.shape))
            entity.shape = arcPolyline(*arc, width);
        else if (const auto* circle = std::get_if<cad::Circle>(&entity.shape))
            entity.shape = arcPolyline({circle->centre, circle->radius, 0, fullTurn}, width);
        else if (auto* polyline = std::get_if<cad::Polyline>(&entity.shape))
            polyline->width = width;
        else if (std::holds_alternative<cad::Ellipse>(entity.shape))
            entity.lineWeight = width * recorder_->drawing().millimetresPerUnit;
    }
    addEntity(std::move(entity));
}

} // namespace quimbel
