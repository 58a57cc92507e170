/*
 * Acts as a paint device whose engine turns what a QPainter draws into entities of a drawing.
 * Fills become hatches, strokes become polylines, splines, circles or ellipses, letters become
 * filled outlines, and pixmaps become images. The engine reads pen, brush, transform and clip from
 * the painter at each call, maps the geometry to device units and turns Y upwards. Entities are
 * appended to the current target under the current layer, so both must be set before the painting
 * that they concern.
 */
#include "core/formats/cad/vector/drawing_recorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace quimbel::cad {
namespace {

/// Qt cuts curves to half a unit of the device, which would show on small letters.
constexpr double flatteningUnitsPerMillimetre = 80;
/// The thinnest line that is recorded.
constexpr double finestWidthMillimetres = 0.1;

/// The stretches of a polyline that a dash pattern draws. Lengths are in the polyline's units.
std::vector<QPolygonF> dashed(const QPolygonF& line, const QList<qreal>& pattern, double unit)
{
    // Negative lengths count as zero, here and when the pattern advances.
    double period = 0;
    for (const qreal length : pattern)
        period += std::max(0.0, length) * unit;
    // With no period to repeat, the line would never end: draw it whole.
    if (period <= 0 || pattern.size() < 2)
        return {line};

    std::vector<QPolygonF> dashes;
    qsizetype entry = 0;
    double left = pattern[0] * unit; // Of the current dash or gap.
    bool drawing = true;
    QPolygonF current;
    for (qsizetype index = 1; index < line.size(); ++index) {
        QPointF from = line[index - 1];
        const QPointF to = line[index];
        double length = QLineF(from, to).length();
        if (drawing && current.isEmpty())
            current << from;
        // A line of length 10 with the pattern 3, 2 and a unit of 1 gives dashes from 0 to 3 and
        // from 5 to 8. As left is not negative here after the first entry, the length divided by
        // is above zero.
        while (length > left) {
            from += (to - from) * (left / length);
            length -= left;
            if (drawing) {
                current << from;
                dashes.push_back(std::exchange(current, {}));
            } else {
                current = {from};
            }
            drawing = !drawing;
            entry = (entry + 1) % pattern.size();
            left = std::max(0.0, pattern[entry]) * unit;
        }
        // What remains of the dash or gap carries over to the next segment, so a dash can bend
        // round a corner.
        left -= length;
        if (drawing)
            current << to;
    }
    if (drawing && current.size() > 1)
        dashes.push_back(current);
    return dashes;
}

/// The circle or the level ellipse that QPainterPath::addEllipse makes: four quarters, which
/// end on the sides of its box.
std::optional<Shape> ellipseOf(const QPainterPath& path)
{
    // One move and four cubic curves of three elements each.
    constexpr int ellipseElements = 13;
    constexpr double tolerance = 1e-6;
    if (path.elementCount() != ellipseElements || !path.elementAt(0).isMoveTo())
        return std::nullopt;
    const QRectF box = path.boundingRect();
    const QPointF ends[] = {{box.right(), box.center().y()},
                            {box.center().x(), box.top()},
                            {box.left(), box.center().y()},
                            {box.center().x(), box.bottom()}};
    const double size = std::max(box.width(), box.height());
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QPointF end = path.elementAt(quarter * 3);
        // The quarters may run either way round, since a mirroring transform reverses them:
        // quarter 1 may end at the top, ends[1], or at the bottom, ends[3]. The start on the right
        // is the same for both.
        const bool ending = QLineF(end, ends[quarter]).length() <= tolerance * size ||
                            QLineF(end, ends[(4 - quarter) % 4]).length() <= tolerance * size;
        if (!ending || (quarter > 0 && !path.elementAt(quarter * 3 - 2).isCurveTo()))
            return std::nullopt;
    }
    const QPointF centre(box.center().x(), -box.center().y());
    if (std::abs(box.width() - box.height()) <= tolerance * size)
        return Circle{centre, box.width() / 2};
    // The longer half-axis is stored as a vector and the shorter as a ratio to it: a box of 40 by
    // 20 gives {20, 0} and 0.5.
    if (box.width() >= box.height())
        return Ellipse{centre, {box.width() / 2, 0}, box.height() / box.width()};
    return Ellipse{centre, {0, box.height() / 2}, box.width() / box.height()};
}

} // namespace

// Claims all paint features, so that QPainter hands over paths, brushes and transforms as they are
// rather than emulating them. In return the engine must apply the combined transform and the clip
// itself. It keeps only a pointer to the target list, which must stay alive while painting goes
// on.
class RecordingEngine : public QPaintEngine {
public:
    // At 10 units per millimetre, curves are magnified 8 times before flattening and the finest
    // line is 1 unit wide.
    RecordingEngine(std::vector<Entity>& entities, double unitsPerMillimetre)
        : QPaintEngine(AllFeatures), entities_(&entities),
          magnified_(flatteningUnitsPerMillimetre / unitsPerMillimetre),
          finest_(finestWidthMillimetres * unitsPerMillimetre),
          unitsPerMillimetre_(unitsPerMillimetre)
    {
    }

    void setTarget(std::vector<Entity>& entities) { entities_ = &entities; }
    void setLayer(const QString& layer) { layer_ = layer; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    // Nothing is cached, since each drawing call asks the painter for its state.
    void updateState(const QPaintEngineState&) override {}

    void drawPath(const QPainterPath& path) override
    {
        // The fill comes first so that the outline lies on top of it. fill() expects device
        // coordinates, whereas stroke() maps the path itself, as it also needs the transform's
        // scale for the pen.
        fill(painter()->combinedTransform().map(path), painter()->brush());
        stroke(path);
    }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        // A polyline is neither closed nor filled, whatever the brush.
        if (mode == PolylineMode)
            return stroke(path);
        path.closeSubpath();
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        drawPath(path);
    }

    void drawTextItem(const QPointF& origin, const QTextItem& item) override
    {
        // The item's own underline and strike-out are drawn by the painter.
        QFont font = item.font();
        font.setUnderline(false);
        font.setOverline(false);
        font.setStrikeOut(false);
        QPainterPath letters;
        letters.addText(origin, font, item.text());
        letters.setFillRule(Qt::OddEvenFill);
        // Text takes its colour from the pen, not from the brush.
        fill(painter()->combinedTransform().map(letters), painter()->pen().brush());
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& pixels, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        // The image is placed by its lower left corner and two edge vectors, all mapped
        // separately, so that a turned or skewed picture keeps its form.
        const QTransform toDrawing = painter()->combinedTransform() * QTransform::fromScale(1, -1);
        Image image;
        image.corner = toDrawing.map(target.bottomLeft());
        image.across = toDrawing.map(target.bottomRight()) - image.corner;
        image.up = toDrawing.map(target.topLeft()) - image.corner;
        image.embedded = pixels.copy(source.toRect());
        image.pixels = image.embedded.size();
        add({std::move(image)});
    }

private:
    /// The clip, when it cuts into that box of the device.
    std::optional<QPainterPath> clipOver(const QRectF& box) const
    {
        if (!painter()->hasClipping())
            return std::nullopt;
        const QPainterPath clip = painter()->combinedTransform().map(painter()->clipPath());
        // The small margin gives the box of a level or upright line an area to test. An empty
        // result means that the clip can be ignored for this shape.
        return clip.contains(box.adjusted(0, 0, 0.01, 0.01)) ? std::nullopt : std::optional(clip);
    }

    void fill(QPainterPath area, const QBrush& brush)
    {
        if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0 || area.isEmpty())
            return;
        // The hatch receives loops without a fill rule, so an area with the winding rule is first
        // reduced to outlines that do not overlap. Cutting with the clip rebuilds the outlines as
        // well.
        if (const auto clip = clipOver(area.boundingRect()))
            area &= *clip;
        else if (area.fillRule() == Qt::WindingFill)
            area = area.simplified();
        // A gradient is reduced to the colour of its first stop.
        const QColor color =
            brush.gradient() ? brush.gradient()->stops().front().second : brush.color();
        add({Hatch{loopsOf(area)}, {}, Color::of(color.rgb())});
    }

    void stroke(const QPainterPath& path)
    {
        const QPen pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
            return;
        const QTransform transform = painter()->combinedTransform();
        const QPainterPath onDevice = transform.map(path);
        // A cosmetic pen ignores the transform. For others the root of the determinant is an
        // average scale: stretching by 2 across and 8 down widens the line by 4.
        const double scale = pen.isCosmetic() ? 1 : std::sqrt(std::abs(transform.determinant()));
        const double width = std::max(pen.widthF() * scale, finest_);
        // A stroke that the clip cuts is turned into its outline and filled, because fill() can
        // intersect areas with the clip. It is recorded as a hatch, no longer as a line.
        if (clipOver(onDevice.boundingRect())) {
            QPainterPathStroker stroker(pen);
            stroker.setWidth(width);
            return fill(stroker.createStroke(onDevice), pen.brush());
        }
        // The empty line only fills the place of the shape, which is replaced before the entity is
        // added.
        const Entity looks{
            Line{}, {}, Color::of(pen.color().rgb()), {}, width / unitsPerMillimetre_};
        // Only a pen with flat caps passes its width to the polyline itself, in device units; for
        // other caps that stays zero and the entity's own width, in millimetres, remains.
        const double flatWidth = pen.capStyle() == Qt::FlatCap ? width : 0;
        if (pen.style() == Qt::SolidLine)
            return strokeSolid(onDevice, looks, flatWidth);
        for (const QPolygonF& polygon : polygonsOf(onDevice)) {
            // Qt gives dash lengths in multiples of the pen's width, hence the width as the unit.
            for (const QPolygonF& piece : dashed(polygon, pen.dashPattern(), width)) {
                Entity entity = looks;
                entity.shape = Polyline{verticesOf(piece), false, flatWidth};
                add(std::move(entity));
            }
        }
    }

    /// Straight runs become polylines and each cubic piece a spline, which CAD programs edit.
    void strokeSolid(const QPainterPath& onDevice, const Entity& looks, double flatWidth)
    {
        const auto up = [](QPointF point) { return QPointF(point.x(), -point.y()); };
        if (const auto ellipse = ellipseOf(onDevice)) {
            Entity entity = looks;
            entity.shape = *ellipse;
            return add(std::move(entity));
        }
        QPolygonF run;
        // Stores the straight run gathered so far; a lone point, as a move without a line leaves,
        // is discarded.
        const auto endRun = [&] {
            if (run.size() > 1) {
                Entity entity = looks;
                entity.shape = Polyline{verticesOf(run), false, flatWidth};
                add(std::move(entity));
            }
            run.clear();
        };
        for (int index = 0; index < onDevice.elementCount(); ++index) {
            const QPainterPath::Element element = onDevice.elementAt(index);
            if (element.isMoveTo()) {
                endRun();
                run << up(element);
            } else if (element.isLineTo()) {
                run << up(element);
            } else if (element.isCurveTo() && index + 2 < onDevice.elementCount()) {
                const QPointF start = run.isEmpty() ? up(element) : run.back();
                const QPointF second = up(onDevice.elementAt(index + 1));
                const QPointF end = up(onDevice.elementAt(index + 2));
                endRun();
                Entity entity = looks;
                // Four control points with the knots 0 and 1 repeated four times each describe
                // exactly one Bézier piece.
                entity.shape = Spline{{start, up(element), second, end}, {0, 0, 0, 0, 1, 1, 1, 1}};
                add(std::move(entity));
                // A straight line after the curve must start where the curve ended, and index
                // skips the two elements already used.
                run << end;
                index += 2;
            }
        }
        endRun();
    }

    /// With Y upwards.
    QList<QPolygonF> polygonsOf(const QPainterPath& path) const
    {
        // Flattening happens at the magnified size and the points are then scaled back, so half a
        // unit of error shrinks to 1/160 of a millimetre. The negative factor turns Y upwards.
        QList<QPolygonF> polygons =
            path.toSubpathPolygons(QTransform::fromScale(magnified_, -magnified_));
        for (QPolygonF& polygon : polygons) {
            for (QPointF& point : polygon)
                point /= magnified_;
        }
        return polygons;
    }

    static std::vector<Vertex> verticesOf(const QPolygonF& polygon)
    {
        std::vector<Vertex> vertices;
        vertices.reserve(size_t(polygon.size()));
        for (const QPointF point : polygon)
            vertices.push_back({point});
        return vertices;
    }

    std::vector<std::vector<Vertex>> loopsOf(const QPainterPath& path) const
    {
        std::vector<std::vector<Vertex>> loops;
        for (const QPolygonF& polygon : polygonsOf(path))
            loops.push_back(verticesOf(polygon));
        return loops;
    }

    // The layer is stamped here, so a later setLayer() leaves entities already recorded as they
    // are.
    void add(Entity entity)
    {
        entity.layer = layer_;
        entities_->push_back(std::move(entity));
    }

    std::vector<Entity>* entities_;
    QString layer_;
    double magnified_;
    double finest_;
    double unitsPerMillimetre_;
};

// The engine is built on the drawing's own model, so drawing_ must be declared before engine_ in
// the class.
DrawingRecorder::DrawingRecorder(QSize size, double resolution)
    : size_(size), unitsPerMillimetre_(resolution),
      engine_(std::make_unique<RecordingEngine>(drawing_.model(), resolution))
{
    drawing_.millimetresPerUnit = 1.0 / resolution;
    // With Y upwards the device lies below the origin: a size of 200 by 100 gives a page from Y
    // -100 to 0.
    drawing_.layouts.front().page = QRectF(QPointF(0, -size.height()), size);
}

// Defined here because the unique pointer needs the complete engine class to delete it.
DrawingRecorder::~DrawingRecorder() = default;

QPaintEngine* DrawingRecorder::paintEngine() const
{
    return engine_.get();
}

void DrawingRecorder::setTarget(std::vector<Entity>& entities)
{
    engine_->setTarget(entities);
}

void DrawingRecorder::setLayer(const QString& layer)
{
    engine_->setLayer(layer);
}

int DrawingRecorder::metric(PaintDeviceMetric metric) const
{
    constexpr double millimetresPerInch = 25.4;
    constexpr int depth = 32;
    // At 10 units per millimetre this is 254. The minimum of one keeps a coarse resolution from
    // rounding to zero dots.
    const int dotsPerInch = std::max(1, int(std::lround(unitsPerMillimetre_ * millimetresPerInch)));
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return int(size_.width() / unitsPerMillimetre_);
    case PdmHeightMM:
        return int(size_.height() / unitsPerMillimetre_);
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return depth;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    // The resolution metrics, logical and physical, end up here and get the same answer in both
    // directions.
    default:
        return dotsPerInch;
    }
}

} // namespace quimbel::cad
