#include "core/output/cad/cad_builder.h"

#include "core/formats/cad/drawing.h"
#include "core/formats/cad/flat/curves.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font_mapping.h"
#include "core/foundation/style/style_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/output/cad/cad_drawing.h"
#include "core/output/cad/cad_hatch_pattern.h"
#include "core/output/cad/cad_line_styles.h"
#include "core/output/cad/cad_line_types.h"
#include "core/render/canvas/placed_text.h"

#include <QFontMetricsF>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

/// The recorder's sheet: larger than any folio, in drawing units.
constexpr int sheetUnits = 100'000;
constexpr double millimetresPerModelUnit = 0.01;
/// CAD files draw pins and mini drawings thinner than the screen does.
constexpr double thinLineWidth = 20;

PaintOptions paintOptionsOf(const CadExportJob& job)
{
    PaintOptions options;
    options.settings = job.painting;
    options.settings.CoefTrait *= job.option.Coefficient.Width;
    options.settings.CoefTraitFixe = job.option.Coefficient.Width;
    options.settings.LargeurTraitFin = thinLineWidth;
    // Priority pins are twice as wide in every CAD file, whatever the printing options say.
    options.settings.NePasEpaissirBrochePrioritaire = false;
    // The options' junction factor applies only when the display's multiplier is asked for.
    if (job.option.JonctionAffichageMultiplier)
        options.settings.JonctionCoef *= job.option.Coefficient.Jonction;
    options.settings.CarreBroche = job.option.Inclure.CarreBroche;
    options.order = {};
    options.resolver = job.resolver;
    options.document = job.document;
    return options;
}

/// The corners of a loop, without the repeated first corner that closes a painted polygon.
QPolygonF cornersOf(const std::vector<cad::Vertex>& loop)
{
    QPolygonF corners;
    for (const cad::Vertex& vertex : loop)
        corners << vertex.point;
    if (corners.size() > 1 && corners.isClosed())
        corners.removeLast();
    return corners;
}

cad::Entity outlineOf(const cad::Entity& hatch, const std::vector<cad::Vertex>& loop)
{
    cad::Entity outline = hatch;
    std::vector<cad::Vertex> corners;
    for (const QPointF corner : cornersOf(loop))
        corners.push_back({corner});
    outline.shape = cad::Polyline{std::move(corners), true};
    return outline;
}

/// How far a corner of an area may lie from the stroke that outlines it, in drawing units.
constexpr double outlineTolerance = 1e-3;
/// A sector's outline is an arc and its two radii.
constexpr size_t mostStrokesOfAnOutline = 3;

double distanceToSegment(QPointF point, QPointF from, QPointF to)
{
    const QPointF along = to - from;
    const double length = QPointF::dotProduct(along, along);
    const double share =
        length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - from, along) / length, 0.0, 1.0);
    const QPointF foot = from + share * along;
    return std::hypot(point.x() - foot.x(), point.y() - foot.y());
}

double distanceToCircle(QPointF point, QPointF centre, double radius)
{
    return std::abs(std::hypot(point.x() - centre.x(), point.y() - centre.y()) - radius);
}

/// Whether a straight or round stroke passes through `point`.
bool passesThrough(const cad::Shape& stroke, QPointF point)
{
    if (const auto* line = std::get_if<cad::Line>(&stroke))
        return distanceToSegment(point, line->from, line->to) < outlineTolerance;
    if (const auto* arc = std::get_if<cad::Arc>(&stroke))
        return distanceToCircle(point, arc->centre, arc->radius) < outlineTolerance;
    if (const auto* circle = std::get_if<cad::Circle>(&stroke))
        return distanceToCircle(point, circle->centre, circle->radius) < outlineTolerance;
    // A rounded rectangle is a polyline of bulged corners, which its area only approaches.
    if (const auto* polyline = std::get_if<cad::Polyline>(&stroke)) {
        const QPolygonF path = cad::pointsOf(polyline->vertices, polyline->closed);
        for (qsizetype side = 1; side < path.size(); ++side) {
            if (distanceToSegment(point, path[side - 1], path[side]) < outlineTolerance)
                return true;
        }
    }
    return false;
}

/// Whether the lines, arcs or circles from `next` on pass through every corner of `corners`.
bool isOutlinedBy(const QPolygonF& corners, const std::vector<cad::Entity>& entities, size_t next,
                  const QString& layer)
{
    size_t last = next;
    while (last < entities.size() && last < next + mostStrokesOfAnOutline &&
           entities[last].layer == layer)
        ++last;
    return last > next && std::ranges::all_of(corners, [&](QPointF corner) {
               return std::any_of(
                   entities.begin() + qsizetype(next), entities.begin() + qsizetype(last),
                   [&](const cad::Entity& stroke) { return passesThrough(stroke.shape, corner); });
           });
}

/// An area that the entities after it stroke all round: a wire-frame drawing, which has no fills,
/// keeps the strokes alone, with their own colour and line type, rather than a second outline.
bool isStrokedNext(const cad::Entity& area, const std::vector<cad::Entity>& entities, size_t next)
{
    const auto* hatch = std::get_if<cad::Hatch>(&area.shape);
    if (!hatch || hatch->loops.size() != 1 || next >= entities.size())
        return false;
    const QPolygonF corners = cornersOf(hatch->loops.front());
    const cad::Entity& stroke = entities[next];
    const auto* polyline = std::get_if<cad::Polyline>(&stroke.shape);
    if (polyline && stroke.layer == area.layer && cornersOf(polyline->vertices) == corners)
        return true;
    return isOutlinedBy(corners, entities, next, area.layer);
}

/// A layer is declared before its objects are painted, which may leave it empty.
void keepUsedLayers(cad::Drawing& drawing)
{
    QSet<QString> used;
    for (const cad::Entity& entity : drawing.model())
        used.insert(entity.layer);
    for (const cad::Block& block : drawing.blocks) {
        for (const cad::Entity& entity : block.entities)
            used.insert(entity.layer);
    }
    std::erase_if(drawing.layers,
                  [&](const cad::Layer& layer) { return !used.contains(layer.name); });
    drawing.millimetresPerUnit = modelUnitsPerCadUnit * millimetresPerModelUnit;
}

/// A painted polygon returns to its first corner; CAD files know it as a closed polyline.
void closeLoop(cad::Entity& entity)
{
    constexpr size_t fewestVerticesOfALoop = 4; // A triangle and its return.
    auto* polyline = std::get_if<cad::Polyline>(&entity.shape);
    if (!polyline || polyline->closed || polyline->vertices.size() < fewestVerticesOfALoop)
        return;
    // The side that returns keeps its bulge and widths, which lie on the corner before.
    std::vector<cad::Vertex>& vertices = polyline->vertices;
    if (vertices.back().point != vertices.front().point)
        return;
    vertices.pop_back();
    polyline->closed = true;
}

bool isStraightStroke(const cad::Polyline& polyline)
{
    return !polyline.closed && polyline.vertices.size() == 2 && polyline.vertices[0].bulge == 0;
}

} // namespace

QString BlockNames::next(const QString& wanted)
{
    const QString stem = cad::validName(wanted.isEmpty() ? QStringLiteral("Bloc") : wanted);
    QString name = stem;
    int& rank = ranks_[stem.toCaseFolded()];
    while (taken_.contains(name.toCaseFolded()))
        name = stem + '_' + QString::number(++rank);
    taken_.insert(name.toCaseFolded());
    return name;
}

void BlockNames::reserve(const QString& name)
{
    taken_.insert(name.toCaseFolded());
}

CadBuilder::CadBuilder(const CadExportJob& job)
    : job_(job),
      recorder_(std::make_unique<cad::DrawingRecorder>(
          QSize(sheetUnits, sheetUnits), 1 / (modelUnitsPerCadUnit * millimetresPerModelUnit))),
      painter_(recorder_.get()),
      context_(painter_, {1 / modelUnitsPerCadUnit, {}}, paintOptionsOf(job))
{
    context_.textSink = this;
    context_.hatchSink = this;
    context_.strokeSink = this;
    context_.figureSink = this;
    cad::Drawing& drawing = recorder_->drawing();
    drawing.layouts.front().page = {};
    drawing.textStyles.push_back({"Standard", "Arial"});
    drawing.lineTypes = cadLineTypes();
    styles_.insert(QStringLiteral("standard"));
}

CadBuilder::~CadBuilder() = default;

std::optional<cad::Color> CadBuilder::forcedColor() const
{
    if (option().Couleur.Origine)
        return std::nullopt;
    return cad::Color::of(option().Couleur.Unique.toQColor().rgb());
}

QString CadBuilder::blockName(const QString& word, int index)
{
    return word + '_' + QString::number(index);
}

void CadBuilder::setFolio(int folio)
{
    context_.folio = folio;
}

void CadBuilder::setLayer(const QString& layer)
{
    layer_ = layer;
    declareLayer(layer_);
    recorder_->setLayer(layer_);
}

void CadBuilder::declareLayer(const QString& name)
{
    if (name.isEmpty() || layers_.contains(name.toCaseFolded()))
        return;
    layers_.insert(name.toCaseFolded());
    blockNames_.reserve(name);
    recorder_->drawing().layers.push_back({name});
}

void CadBuilder::setDocument(const CadExportJob& job)
{
    job_ = job;
    const int folio = context_.folio;
    static_cast<PaintOptions&>(context_) = paintOptionsOf(job_);
    context_.textSink = this;
    context_.hatchSink = this;
    context_.strokeSink = this;
    context_.figureSink = this;
    context_.folio = folio;
}

std::vector<cad::Entity>& CadBuilder::target()
{
    for (auto object = open_.rbegin(); object != open_.rend(); ++object) {
        if (object->block)
            return *object->block;
    }
    return recorder_->drawing().model();
}

void CadBuilder::beginObject(const QString& name)
{
    if (grouped_) {
        auto block = std::make_unique<std::vector<cad::Entity>>();
        recorder_->setTarget(*block);
        open_.push_back({name, 0, std::move(block)});
    } else {
        open_.push_back({name, target().size(), nullptr});
    }
}

void CadBuilder::endObject()
{
    OpenObject object = std::move(open_.back());
    open_.pop_back();
    if (!object.block) {
        finishEntities(target(), object.start);
        return;
    }
    std::vector<cad::Entity>& outer = target();
    recorder_->setTarget(outer);
    std::vector<cad::Entity>& entities = *object.block;
    finishEntities(entities, object.start);
    if (entities.empty())
        return;
    const QString name = blockNames_.next(object.name);
    entities.insert(entities.begin(), attributeDefinition());
    recorder_->drawing().blocks.push_back({name, {}, std::move(entities)});
    outer.push_back({cad::Insert{name}, layer_});
}

cad::Entity CadBuilder::attributeDefinition()
{
    // Each block carries one attribute definition of a tag of its own, which tools that list
    // the blocks of a drawing rely on. No insert gives it a value, so it shows nowhere.
    constexpr double definitionHeight = 10;
    cad::Text definition;
    definition.role = cad::Text::Role::AttributeDefinition;
    definition.tag = "ATTDEF#" + QString::number(nextTag_++);
    definition.text = QStringLiteral("ATTDEF_Text");
    definition.height = definitionHeight;
    return {definition, layer_};
}

void CadBuilder::addEntity(cad::Entity entity)
{
    target().push_back(std::move(entity));
}

void CadBuilder::addShape(cad::Shape shape)
{
    cad::Entity entity{std::move(shape), layer_};
    if (const auto forced = forcedColor())
        entity.color = *forced;
    addEntity(std::move(entity));
}

void CadBuilder::takeHatch(const QList<QPolygonF>& loops, TBrushStyle style, const QColor& color)
{
    cad::Hatch hatch;
    hatch.patternName = cad::validName(TexteBrushStyle(style));
    hatch.lines = MotifHachure(style);
    for (const QPolygonF& loop : loops) {
        std::vector<cad::Vertex>& vertices = hatch.loops.emplace_back();
        for (const QPointF point : loop)
            vertices.push_back({cadPointOf(point)});
    }
    addEntity({std::move(hatch), layer_, cad::Color::of(color.rgb())});
}

void CadBuilder::takeFigure(const FileFigure& figure, const QColor& color)
{
    // What was painted before is finished as painted; the figure is in the file's terms already.
    std::vector<cad::Entity>& entities = target();
    // Outside any object, nothing painted before is left to finish.
    size_t outside = entities.size();
    size_t& start = open_.empty() ? outside : open_.back().start;
    finishEntities(entities, start);
    const cad::Color looks = forcedColor().value_or(cad::Color::of(color.rgb()));
    for (const QLineF& line : figure.lines)
        addEntity({cad::Line{cadPointOf(line.p1()), cadPointOf(line.p2())}, layer_, looks});
    const double width = figure.outlineWidth * option().Coefficient.Width / modelUnitsPerCadUnit;
    for (const QPolygonF& outline : figure.outlines)
        addOutline(outline, width, looks);
    start = entities.size();
}

/// A closed outline of its own width, then, where the quality has fills, its fill.
void CadBuilder::addOutline(const QPolygonF& outline, double width, const cad::Color& color)
{
    std::vector<cad::Vertex> corners;
    for (const QPointF corner : outline)
        corners.push_back({cadPointOf(corner)});
    addEntity({cad::Polyline{corners, true, width}, layer_, color});
    if (option().Qualite == TQualite::qAmeliore)
        addEntity({cad::Hatch{{corners}}, layer_, color});
}

void CadBuilder::addBlock(cad::Block block, cad::Insert insert)
{
    block.name = blockNames_.next(block.name);
    insert.block = block.name;
    recorder_->drawing().blocks.push_back(std::move(block));
    addShape(std::move(insert));
}

void CadBuilder::finishEntities(std::vector<cad::Entity>& entities, size_t from) const
{
    const cad::Color paper = cad::Color::of(job_.painting.CouleurFond.toQColor().rgb());
    const auto forced = forcedColor();
    const bool plain = option().Qualite == TQualite::qFilaire;
    std::vector<cad::Entity> kept;
    kept.reserve(entities.size() - from);
    for (size_t index = from; index < entities.size(); ++index) {
        cad::Entity& entity = entities[index];
        closeLoop(entity);
        const auto* hatch = std::get_if<cad::Hatch>(&entity.shape);
        // A paper fill hides what lies under it, and keeps the paper's colour to do so.
        if (hatch && hatch->lines.empty() && entity.color == paper) {
            if (paperFills_ && !plain)
                kept.push_back(std::move(entity));
            continue;
        }
        const bool ownFill = ownFillColours_ && hatch && hatch->lines.empty();
        if (forced && (plain || !ownFill))
            entity.color = *forced;
        if (plain) {
            if (!isStrokedNext(entity, entities, index + 1))
                plainOut(entity, kept);
            continue;
        }
        widenStroke(entity, modelUnitsPerCadUnit * millimetresPerModelUnit);
        kept.push_back(std::move(entity));
    }
    entities.erase(entities.begin() + qsizetype(from), entities.end());
    entities.insert(entities.end(), std::make_move_iterator(kept.begin()),
                    std::make_move_iterator(kept.end()));
}

void CadBuilder::plainOut(cad::Entity& entity, std::vector<cad::Entity>& kept)
{
    entity.lineWeight = cad::weightByLayer;
    if (auto* polyline = std::get_if<cad::Polyline>(&entity.shape)) {
        // A straight stroke of a wire-frame drawing is a plain line.
        if (isStraightStroke(*polyline)) {
            entity.shape = cad::Line{polyline->vertices[0].point, polyline->vertices[1].point};
            kept.push_back(std::move(entity));
            return;
        }
        polyline->width = 0;
        for (cad::Vertex& vertex : polyline->vertices)
            vertex.startWidth = vertex.endWidth = 0;
    } else if (const auto* hatch = std::get_if<cad::Hatch>(&entity.shape)) {
        // A wire-frame drawing has no fills: an area becomes its outline.
        for (const auto& loop : hatch->loops)
            kept.push_back(outlineOf(entity, loop));
        return;
    }
    kept.push_back(std::move(entity));
}

cad::Drawing CadBuilder::finish()
{
    painter_.end();
    cad::Drawing drawing = std::move(recorder_->drawing());
    keepUsedLayers(drawing);
    return drawing;
}

cad::Drawing CadBuilder::takePart()
{
    cad::Drawing& drawing = recorder_->drawing();
    cad::Drawing part;
    part.lineTypeScale = drawing.lineTypeScale;
    part.layers = drawing.layers;
    part.lineTypes = drawing.lineTypes;
    part.textStyles = drawing.textStyles;
    part.blocks = std::exchange(drawing.blocks, {});
    // The recorder keeps adding to the same list.
    part.model() = std::exchange(drawing.model(), {});
    keepUsedLayers(part);
    return part;
}

} // namespace quimbel
