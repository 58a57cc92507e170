#include "core/output/cad/cad_builder.h"

#include "core/formats/cad/drawing.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font_mapping.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/folio_document.h"
#include "core/output/cad/cad_drawing.h"
#include "core/render/canvas/placed_text.h"

#include <QFontMetricsF>
#include <QHash>

#include <cmath>

namespace quimbel {
namespace {

/// The recorder's sheet: larger than any folio, in drawing units.
constexpr int sheetUnits = 100'000;
constexpr double millimetresPerModelUnit = 0.01;
constexpr double scriptScale = 0.6;
constexpr double subscriptDrop = 0.5;
/// From the top of the cell, in cell heights, as the painters draw them.
constexpr double underlineDepth = 0.91;
constexpr double strikeOutDepth = 0.57;
constexpr double metricsCell = 1000;

/// From the top of a font's cell to its baseline, in cell heights.
double ascentOf(const TPolice& font)
{
    static QHash<QString, double> known;
    const QString key = font.Nom + QString::number(font.Style & (fsBold | fsItalic));
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    const double ascent = QFontMetricsF(qtFontOf(font, metricsCell)).ascent() / metricsCell;
    known.insert(key, ascent);
    return ascent;
}

QPointF toCad(QPointF model)
{
    return QPointF(model.x(), -model.y()) / modelUnitsPerCadUnit;
}

cad::HAlign hAlignOf(int align)
{
    return align == alignRight    ? cad::HAlign::Right
           : align == alignCentre ? cad::HAlign::Centre
                                  : cad::HAlign::Left;
}

PaintOptions paintOptionsOf(const CadExportJob& job)
{
    PaintOptions options;
    options.settings = job.painting;
    options.settings.CoefTrait *= job.option.Coefficient.Width;
    options.settings.JonctionCoef *= job.option.Coefficient.Jonction;
    options.settings.CarreBroche = job.option.Inclure.CarreBroche;
    options.order = {};
    options.resolver = job.resolver;
    options.document = job.document;
    return options;
}

std::optional<cad::Color> forcedColor(const TCADOption& option)
{
    if (option.Couleur.Origine)
        return std::nullopt;
    return cad::Color::of(option.Couleur.Unique.toQColor().rgb());
}

cad::Entity outlineOf(const cad::Entity& hatch, const std::vector<cad::Vertex>& loop)
{
    cad::Entity outline = hatch;
    outline.shape = cad::Polyline{loop, true};
    return outline;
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

} // namespace

QString BlockNames::next(const QString& wanted)
{
    const QString stem = cad::validName(wanted.isEmpty() ? QStringLiteral("Bloc") : wanted);
    int& rank = ranks_[stem.toCaseFolded()];
    QString name;
    do
        name = stem + '_' + QString::number(++rank);
    while (taken_.contains(name.toCaseFolded()));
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
    cad::Drawing& drawing = recorder_->drawing();
    drawing.layouts.front().page = {};
    drawing.textStyles.push_back({"Standard", "Arial"});
    styles_.insert(QStringLiteral("standard"));
}

CadBuilder::~CadBuilder() = default;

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

void CadBuilder::beginObject(const QString& name)
{
    pendingName_ = name;
    if (grouped_) {
        block_.clear();
        recorder_->setTarget(block_);
        objectStart_ = 0;
    } else {
        objectStart_ = recorder_->drawing().model().size();
    }
}

void CadBuilder::endObject()
{
    cad::Drawing& drawing = recorder_->drawing();
    if (!grouped_) {
        finishEntities(drawing.model(), objectStart_);
        return;
    }
    recorder_->setTarget(drawing.model());
    finishEntities(block_, 0);
    if (block_.empty())
        return;
    const QString name = blockNames_.next(pendingName_);
    drawing.blocks.push_back({name, {}, std::exchange(block_, {})});
    drawing.model().push_back({cad::Insert{name}, layer_});
}

void CadBuilder::addEntity(cad::Entity entity)
{
    (grouped_ ? block_ : recorder_->drawing().model()).push_back(std::move(entity));
}

void CadBuilder::addShape(cad::Shape shape)
{
    cad::Entity entity{std::move(shape), layer_};
    if (const auto forced = forcedColor(option()))
        entity.color = *forced;
    addEntity(std::move(entity));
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
    const auto forced = forcedColor(option());
    const bool plain = option().Qualite == TQualite::qFilaire;
    std::vector<cad::Entity> kept;
    kept.reserve(entities.size() - from);
    for (size_t index = from; index < entities.size(); ++index) {
        cad::Entity& entity = entities[index];
        const auto* hatch = std::get_if<cad::Hatch>(&entity.shape);
        // A paper fill hides what lies under it, and keeps the paper's colour to do so.
        if (hatch && entity.color == paper) {
            if (paperFills_ && !plain)
                kept.push_back(std::move(entity));
            continue;
        }
        if (forced)
            entity.color = *forced;
        if (plain)
            plainOut(entity, kept);
        else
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
        polyline->width = 0;
        for (cad::Vertex& vertex : polyline->vertices)
            vertex.startWidth = vertex.endWidth = 0;
    } else if (const auto* hatch = std::get_if<cad::Hatch>(&entity.shape)) {
        for (const auto& loop : hatch->loops)
            kept.push_back(outlineOf(entity, loop));
        return;
    }
    kept.push_back(std::move(entity));
}

QString CadBuilder::textStyle(const TPolice& font)
{
    if (!option().Texte.RespecterNomPolice)
        return QStringLiteral("Standard");
    const bool styled = option().Texte.RespecterStyle;
    const bool bold = styled && (font.Style & fsBold);
    const bool italic = styled && (font.Style & fsItalic);
    const QString name =
        cad::validName(font.Nom + (bold ? " Gras" : "") + (italic ? " Italique" : ""));
    if (!styles_.contains(name.toCaseFolded())) {
        styles_.insert(name.toCaseFolded());
        recorder_->drawing().textStyles.push_back({name, font.Nom, {}, bold, italic});
    }
    return name;
}

cad::Text CadBuilder::cadText(const PlacedText& placed, const QString& text, double scale) const
{
    const double angle = option().Texte.RespecterAngle ? placed.font.Angle : 0;
    const double radians = qDegreesToRadians(angle);
    const QPointF down(std::sin(radians), std::cos(radians));
    const double cell = placed.height() * scale;
    cad::Text cad;
    cad.text = text;
    cad.position = toCad(placed.anchor + down * ascentOf(placed.font) * cell);
    cad.height = cell * option().Coefficient.Texte / modelUnitsPerCadUnit;
    cad.angle = angle;
    cad.hAlign = hAlignOf(placed.align);
    cad.end = cad.position;
    return cad;
}

cad::Color CadBuilder::textColor(const QColor& color) const
{
    if (const auto forced = forcedColor(option()))
        return *forced;
    if (option().Texte.RespecterCouleur)
        return cad::Color::of(color.rgb());
    return {cad::Color::Kind::Foreground};
}

TTrait CadBuilder::underlining(const PlacedText& placed) const
{
    if (!(placed.font.Style & fsUnderline))
        return TTrait::Aucun;
    const TTrait chosen = option().Texte.Souligne_TEXT;
    // DWG files lose the underline code: a line stands for it.
    if (chosen == TTrait::CodeDeControle && option().FormatAutre.DWG) {
        JournalAvertissement(true, {tr("Format DWG et texte souligné: "),
                                    tr("L'option: Dessiner un trait ( LINE ) est forcée."),
                                    tr("Texte concerné: ") + placed.text});
        return TTrait::Ligne;
    }
    return chosen;
}

void CadBuilder::addRule(const cad::Entity& looks, const PlacedText& placed, double depth)
{
    const QPolygonF cell = placed.corners();
    const QPointF down = (cell[3] - cell[0]) * depth;
    cad::Entity line = looks;
    line.shape = cad::Line{toCad(cell[0] + down), toCad(cell[1] + down)};
    addEntity(std::move(line));
}

void CadBuilder::take(const PlacedText& placed, const QColor& color)
{
    cad::Entity entity{cad::Text(), layer_, textColor(color)};
    cad::Text text = cadText(placed, placed.text, 1);
    text.style = textStyle(placed.font);
    const TTrait underline = underlining(placed);
    text.underlined = underline == TTrait::CodeDeControle;
    entity.shape = text;
    addEntity(entity);

    if (underline == TTrait::Ligne)
        addRule(entity, placed, underlineDepth);
    if (placed.font.Style & fsStrikeOut)
        addRule(entity, placed, strikeOutDepth);
    if (placed.script.isEmpty())
        return;

    PlacedText script = placed;
    const double radians = qDegreesToRadians(placed.font.Angle);
    const QPointF along(std::cos(radians), -std::sin(radians));
    const QPointF down(std::sin(radians), std::cos(radians));
    const QPolygonF cell = placed.corners();
    script.align = alignLeft;
    script.anchor = cell[0] +
                    along * widthInCellHeights(placed.text, placed.font) * placed.height() +
                    down * (placed.lowered ? subscriptDrop * placed.height() : 0);
    cad::Text raised = cadText(script, placed.script, scriptScale);
    raised.style = text.style;
    entity.shape = raised;
    addEntity(entity);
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
