/*
 * Turns the entities of a layout into figures that need no more knowledge of blocks, curves or
 * line types. Flattener has its walker visit the layout and passes each entity with its placement
 * to a FigureMaker, made anew for each call. There a draw() overload for the shape works out paths
 * in the entity's own coordinates, and keep() charges them to a budget, maps them to the layout,
 * drops what cannot be drawn, widens the extents and stores the figure. With extentsOnly, the same
 * path is followed up to the extents, so both uses agree on what counts.
 */
#include "core/formats/cad/flat/flattener.h"

#include "core/formats/cad/flat/curves.h"
#include "core/formats/cad/flat/patterns.h"
#include "core/formats/image/picture.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QDir>

namespace quimbel::cad {
namespace {

// Shared by all that one flatten() produces; spend() throws once the sum goes beyond it.
constexpr qsizetype mostPoints = 30'000'000;
/// What a figure, a path and a letter weigh, in points.
constexpr qsizetype figureCost = 12, pathCost = 3, letterCost = 2;
constexpr double farthestCoordinate = 1e15;

bool isReasonable(QPointF point)
{
    // Both comparisons are false for NaN, so such a point is refused along with the infinite ones.
    return std::abs(point.x()) < farthestCoordinate && std::abs(point.y()) < farthestCoordinate;
}

/// The area that a side covers when its width changes along the way.
QPolygonF taperedSide(const Vertex& from, QPointF to)
{
    const QPolygonF spine = pointsOf({from, {to}}, false);
    const qsizetype last = spine.size() - 1;
    QPolygonF outline;
    for (qsizetype i = 0; i <= last; ++i) {
        // The direction at a point is taken between its two neighbours; at either end, where one
        // is lacking, the point itself stands in.
        const QPointF tangent = spine[std::min(i + 1, last)] - spine[std::max<qsizetype>(i - 1, 0)];
        // Over a spine of three points, widths from 0 to 4 give 0, 2 and 4, hence offsets of 0, 1
        // and 2 on each side.
        const double width = std::lerp(from.startWidth, from.endWidth, double(i) / double(last));
        const QPointF side = perpendicular(directionOf(angleOf(tangent))) * width / 2;
        outline.append(spine[i] + side);
        // Appending one side while prepending the other makes the outline run back along one edge
        // and forth along the other, without crossing itself over a straight spine.
        outline.prepend(spine[i] - side);
    }
    return outline;
}

QImage pixelsOf(const Image& image, const QString& folder)
{
    if (!image.embedded.isNull())
        return image.embedded;
    const QString link = QString(image.link).replace('\\', '/');
    const QDir beside(folder);
    // Tried in order: the source itself, the link relative to the folder, then its bare file name
    // there, so "C:/plans/logo.png" is also looked for as "logo.png". A file that fails to load
    // gives way to the next candidate.
    for (const QString& path :
         {image.source, beside.filePath(link), beside.filePath(link.section('/', -1))}) {
        try {
            if (QFileInfo(path).isFile())
                return Picture::load(path).image();
        } catch (const Error&) {
            // Shown as an empty frame, like a missing one.
        }
    }
    return {};
}

class FigureMaker {
public:
    explicit FigureMaker(const FlattenOptions& options) : options_(options) {}

    void add(const Entity& entity, const Placement& placement)
    {
        // Both pointers are borrowed for the length of this call; the draw() overloads and keep()
        // read them.
        entity_ = &entity;
        placement_ = &placement;
        if (placement.layerVisible || options_.hiddenLayers)
            std::visit([this](const auto& shape) { draw(shape); }, entity.shape);
    }

    FlatDrawing take() { return std::move(flat_); }

private:
    void draw(const Line& line) { stroke(QList<QPointF>{line.from, line.to}); }
    void draw(const Circle& circle) { draw(Arc{circle.centre, circle.radius}); }
    // An arc is an ellipse with equal axes, so circles, arcs and ellipses are all cut into sides
    // by the same routine.
    void draw(const Arc& arc) { draw(Ellipse{arc.centre, {arc.radius, 0}, 1, arc.start, arc.end}); }
    void draw(const Ellipse& ellipse) { stroke(pointsOf(ellipse)); }
    void draw(const Spline& spline) { stroke(pointsOf(spline)); }
    void draw(const Solid& solid) { keep(Figure::Kind::Fill, {solid.corners}); }
    void draw(const MText& text) { write(layOut(*placement_->drawing, text)); }
    // The walker visits the block's entities and the attributes by itself, so the insert has
    // nothing of its own to draw.
    void draw(const Insert&) {}
    void draw(const Other&) {}

    void draw(const Polyline& polyline)
    {
        const std::vector<Vertex>& vertices = polyline.vertices;
        if (vertices.empty())
            return;
        // With one width throughout, the whole outline is a single stroke, which lets corners join
        // and dashes run on from side to side. Otherwise each side is handled alone below.
        const double width = vertices.front().startWidth;
        if (std::ranges::all_of(vertices, [&](const Vertex& vertex) {
                return vertex.startWidth == width && vertex.endWidth == width;
            }))
            return stroke(pointsOf(vertices, polyline.closed), width > 0 ? width : polyline.width);

        // Three vertices make three sides when closed, two when open; the modulo leads the last
        // side back to the first vertex. The early return for no vertices keeps the subtraction
        // from wrapping around.
        for (size_t i = 0; i < vertices.size() - (polyline.closed ? 0 : 1); ++i) {
            const Vertex& from = vertices[i];
            const QPointF to = vertices[(i + 1) % vertices.size()].point;
            if (from.startWidth > 0 || from.endWidth > 0)
                keep(Figure::Kind::Fill, {taperedSide(from, to)});
            else
                stroke(pointsOf({from, {to}}, false), polyline.width);
        }
    }

    void draw(const Hatch& hatch)
    {
        QList<QPolygonF> loops;
        for (const std::vector<Vertex>& loop : hatch.loops)
            loops << pointsOf(loop, true);
        if (hatch.lines.empty())
            keep(Figure::Kind::Fill, loops);
        for (const HatchLine& line : hatch.lines) {
            // Each family is tried against every side, even when it yields nothing.
            for (const QPolygonF& loop : loops)
                spend(loop.size());
            keep(Figure::Kind::Stroke, hatchStrokes(loops, line));
        }
    }

    void draw(const Text& text)
    {
        // In a block, a definition is only the template of its inserts' attributes.
        if (text.role != Text::Role::AttributeDefinition || placement_->depth == 0)
            write(layOut(*placement_->drawing, text));
    }

    void draw(const Image& image)
    {
        // The order matters to Figure::pictureTransform(): top left, top right, bottom right,
        // bottom left, then the first again, which closes the frame drawn when there are no
        // pixels.
        const QPointF top = image.corner + image.up;
        const QList<QPointF> box{top, top + image.across, image.corner + image.across, image.corner,
                                 top};
        const QImage pixels = options_.extentsOnly ? QImage() : pixelsOf(image, options_.folder);
        if (Figure* figure =
                keep(pixels.isNull() ? Figure::Kind::Stroke : Figure::Kind::Picture, {box}))
            figure->picture = pixels;
    }

    void write(std::vector<TextRun> runs)
    {
        for (TextRun& run : runs) {
            // Charged before blank runs are skipped, so that masses of them still use up the
            // budget.
            spend(figureCost + letterCost * run.text.size());
            if (run.text.trimmed().isEmpty())
                continue;
            if (Figure* figure =
                    keep(Figure::Kind::Text, {run.transform.map(QPolygonF(run.box))})) {
                // The box goes through keep(), which applies the placement to it; the run's own
                // transform needs the same step to stay in line with that box. The run is moved
                // from last, once its box and transform have been read.
                run.transform *= placement_->transform;
                figure->text = std::make_shared<TextRun>(std::move(run));
            }
        }
    }

    void stroke(const QPolygonF& path, double width = 0)
    {
        const LineType* type = placement_->lineType;
        const double scale = entity_->lineTypeScale * placement_->drawing->lineTypeScale;
        // Dashes are cut before the placement applies, so an insert's scale stretches them with
        // the line. The width has to be scaled apart: 2 becomes 6 in a block enlarged three times
        // both ways.
        keep(Figure::Kind::Stroke,
             type ? dashesOf(path, type->dashes, scale) : QList<QPolygonF>(1, path),
             std::abs(width) * std::sqrt(std::abs(placement_->transform.determinant())));
    }

    /// Null when nothing of the paths can be drawn, or when only the extents are kept.
    Figure* keep(Figure::Kind kind, QList<QPolygonF> paths, double width = 0)
    {
        spend(figureCost);
        for (QPolygonF& path : paths) {
            spend(pathCost + path.size());
            if (!placement_->transform.isIdentity())
                path = placement_->transform.map(path);
        }
        // One bad point discards its whole path, but the figure's other paths remain.
        paths.removeIf([](const QPolygonF& path) {
            return path.size() < 2 || !std::all_of(path.begin(), path.end(), isReasonable);
        });
        // Written as a negation so that a NaN width is refused too.
        if (paths.isEmpty() || !(width < farthestCoordinate))
            return nullptr;

        QRectF bounds = paths.front().boundingRect();
        for (qsizetype i = 1; i < paths.size(); ++i)
            bounds = enclosing(bounds, paths[i].boundingRect());
        // The first figure replaces the empty extents rather than joining them, or the origin
        // would be counted in each drawing.
        flat_.extents = anyFigure_ ? enclosing(flat_.extents, bounds) : bounds;
        anyFigure_ = true;
        if (options_.extentsOnly)
            return nullptr;
        flat_.figures.push_back({.kind = kind,
                                 .color = placement_->color,
                                 .layer = layerIndex(),
                                 .paths = std::move(paths),
                                 .width = width,
                                 .weight = placement_->lineWeight,
                                 .bounds = bounds});
        // Valid until the next figure is added, as the vector may then move its contents; callers
        // fill in the text or picture at once.
        return &flat_.figures.back();
    }

    int layerIndex()
    {
        const auto found = layerIndexes_.constFind(placement_->layer);
        if (found != layerIndexes_.constEnd())
            return *found;
        flat_.layers << placement_->layer;
        // The name is appended first, so its index is the new size less one: 0 for the first layer
        // met.
        return layerIndexes_[placement_->layer] = int(flat_.layers.size()) - 1;
    }

    void spend(qsizetype points)
    {
        spent_ += points;
        if (spent_ > mostPoints)
            throw Error(tr("Ce dessin est trop complexe: il comporte trop de traits."));
    }

    const FlattenOptions& options_;
    const Entity* entity_ = nullptr;
    const Placement* placement_ = nullptr;
    FlatDrawing flat_;
    bool anyFigure_ = false;
    QHash<QString, int> layerIndexes_;
    qsizetype spent_ = 0;
};

} // namespace

QRectF enclosing(const QRectF& a, const QRectF& b)
{
    return {QPointF(std::min(a.left(), b.left()), std::min(a.top(), b.top())),
            QPointF(std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()))};
}

QTransform Figure::pictureTransform() const
{
    const QPolygonF& box = paths.front();
    // One pixel's step along each edge: a top edge 200 units long over 100 pixels gives 2 units
    // per pixel. The picture must not be null, or these divide by zero.
    const QPointF across = (box[1] - box[0]) / picture.width();
    const QPointF down = (box[2] - box[1]) / picture.height();
    return {across.x(), across.y(), down.x(), down.y(), box[0].x(), box[0].y()};
}

FlatDrawing Flattener::flatten(const Layout& layout)
{
    FigureMaker maker(options_);
    walker_.walk(layout, [&](const Entity& entity, const Placement& placement) {
        maker.add(entity, placement);
    });
    return maker.take();
}

QRectF extentsOf(const Drawing& drawing)
{
    // The first layout is the one measured, so the drawing must have at least one.
    return Flattener(drawing, {.extentsOnly = true}).flatten(drawing.layouts.front()).extents;
}

} // namespace quimbel::cad
