#include "core/formats/cad/vector/drawing_recorder.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

namespace quimbel::cad {
namespace {

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(std::vector<Entity>& entities)
        : QPaintEngine(AllFeatures), entities_(entities)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}

    void drawPath(const QPainterPath& path) override
    {
        fill(painter()->combinedTransform().map(path), painter()->brush());
        stroke(path);
    }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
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
        fill(painter()->combinedTransform().map(letters), painter()->pen().brush());
    }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
    }

    void drawImage(const QRectF& target, const QImage& pixels, const QRectF& source,
                   Qt::ImageConversionFlags) override
    {
        const QTransform toDrawing = painter()->combinedTransform() * QTransform::fromScale(1, -1);
        Image image;
        image.corner = toDrawing.map(target.bottomLeft());
        image.across = toDrawing.map(target.bottomRight()) - image.corner;
        image.up = toDrawing.map(target.topLeft()) - image.corner;
        image.embedded = pixels.copy(source.toRect());
        image.pixels = image.embedded.size();
        entities_.push_back({std::move(image)});
    }

private:
    /// The clip, when it cuts into that box of the device.
    std::optional<QPainterPath> clipOver(const QRectF& box) const
    {
        if (!painter()->hasClipping())
            return std::nullopt;
        const QPainterPath clip = painter()->combinedTransform().map(painter()->clipPath());
        return clip.contains(box.adjusted(0, 0, 0.01, 0.01)) ? std::nullopt : std::optional(clip);
    }

    void fill(QPainterPath area, const QBrush& brush)
    {
        if (brush.style() == Qt::NoBrush || brush.color().alpha() == 0 || area.isEmpty())
            return;
        if (const auto clip = clipOver(area.boundingRect()))
            area &= *clip;
        else if (area.fillRule() == Qt::WindingFill)
            area = area.simplified();
        const QColor color =
            brush.gradient() ? brush.gradient()->stops().front().second : brush.color();
        entities_.push_back({Hatch{loopsOf(area)}, {}, Color::of(color.rgb())});
    }

    void stroke(const QPainterPath& path)
    {
        const QPen pen = painter()->pen();
        if (pen.style() == Qt::NoPen || pen.color().alpha() == 0)
            return;
        const QTransform transform = painter()->combinedTransform();
        const QPainterPath onDevice = transform.map(path);
        const double scale = pen.isCosmetic() ? 1 : std::sqrt(std::abs(transform.determinant()));
        const double width = std::max(pen.widthF() * scale, 1.0);
        if (pen.style() != Qt::SolidLine || clipOver(onDevice.boundingRect())) {
            QPainterPathStroker stroker(pen);
            stroker.setWidth(width);
            return fill(stroker.createStroke(onDevice), pen.brush());
        }
        for (std::vector<Vertex>& line : loopsOf(onDevice)) {
            entities_.push_back(
                {Polyline{std::move(line), false, pen.capStyle() == Qt::FlatCap ? width : 0},
                 {},
                 Color::of(pen.color().rgb()),
                 {},
                 width / DrawingRecorder::unitsPerMillimetre});
        }
    }

    static std::vector<std::vector<Vertex>> loopsOf(const QPainterPath& path)
    {
        // Qt cuts curves to half a unit, which would show on small letters.
        constexpr double magnified = 8;
        std::vector<std::vector<Vertex>> loops;
        for (const QPolygonF& polygon :
             path.toSubpathPolygons(QTransform::fromScale(magnified, -magnified))) {
            loops.emplace_back();
            for (const QPointF point : polygon)
                loops.back().push_back({point / magnified});
        }
        return loops;
    }

    std::vector<Entity>& entities_;
};

} // namespace

DrawingRecorder::DrawingRecorder(QSize size)
    : size_(size), engine_(std::make_unique<RecordingEngine>(drawing_.model()))
{
    drawing_.millimetresPerUnit = 1.0 / unitsPerMillimetre;
    drawing_.layouts.front().page = QRectF(QPointF(0, -size.height()), size);
}

DrawingRecorder::~DrawingRecorder() = default;

int DrawingRecorder::metric(PaintDeviceMetric metric) const
{
    constexpr int dotsPerInch = 254, depth = 32;
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return size_.width() / unitsPerMillimetre;
    case PdmHeightMM:
        return size_.height() / unitsPerMillimetre;
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return depth;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return dotsPerInch;
    }
}

} // namespace quimbel::cad
