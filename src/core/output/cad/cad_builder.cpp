#include "core/output/cad/cad_builder.h"

#include "core/formats/cad/drawing.h"
#include "core/foundation/style/font_mapping.h"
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
constexpr double underlineDepth = 0.15; ///< Below the baseline, in cell heights.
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

} // namespace

QString BlockNames::next(const QString& wanted)
{
    const QString stem = cad::validName(wanted.isEmpty() ? QStringLiteral("Bloc") : wanted);
    const QString key = stem.toCaseFolded();
    QString name = stem;
    if (taken_.contains(key)) {
        int& rank = ranks_[key];
        rank = std::max(rank, 2);
        while (taken_.contains((name = stem + '_' + QString::number(rank++)).toCaseFolded())) {
        }
    }
    taken_.insert(name.toCaseFolded());
    return name;
}

CadBuilder::CadBuilder(const CadExportJob& job)
    : job_(job),
      recorder_(std::make_unique<cad::DrawingRecorder>(
          QSize(sheetUnits, sheetUnits), 1 / (modelUnitsPerCadUnit * millimetresPerModelUnit))),
      painter_(recorder_.get()),
      context_(painter_, {1 / modelUnitsPerCadUnit, {}}, paintOptionsOf(job))
{
    context_.textSink = this;
    recorder_->setColor(forcedColor(job.option));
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

void CadBuilder::setLayer(const QString& layer, const QString& texts)
{
    layer_ = layer;
    textLayer_ = texts.isEmpty() ? layer : texts;
    declareLayer(layer_);
    declareLayer(textLayer_);
    recorder_->setLayer(layer_);
}

void CadBuilder::declareLayer(const QString& name)
{
    if (name.isEmpty() || layers_.contains(name.toCaseFolded()))
        return;
    layers_.insert(name.toCaseFolded());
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
        applyQuality(drawing.model(), objectStart_);
        return;
    }
    recorder_->setTarget(drawing.model());
    applyQuality(block_, 0);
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

void CadBuilder::applyQuality(std::vector<cad::Entity>& entities, size_t from) const
{
    if (option().Qualite == TQualite::qAmeliore)
        return;
    std::vector<cad::Entity> outlines;
    for (size_t index = from; index < entities.size(); ++index) {
        cad::Entity& entity = entities[index];
        entity.lineWeight = cad::weightByLayer;
        if (auto* polyline = std::get_if<cad::Polyline>(&entity.shape)) {
            polyline->width = 0;
            for (cad::Vertex& vertex : polyline->vertices)
                vertex.startWidth = vertex.endWidth = 0;
        } else if (const auto* hatch = std::get_if<cad::Hatch>(&entity.shape)) {
            for (const auto& loop : hatch->loops)
                outlines.push_back(outlineOf(entity, loop));
            entity.invisible = true;
        }
    }
    std::erase_if(entities, [](const cad::Entity& entity) {
        return entity.invisible && std::holds_alternative<cad::Hatch>(entity.shape);
    });
    entities.insert(entities.end(), std::make_move_iterator(outlines.begin()),
                    std::make_move_iterator(outlines.end()));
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

void CadBuilder::take(const PlacedText& placed, const QColor& color)
{
    const TCADOption& options = option();
    cad::Entity entity{cad::Text(), textLayer_};
    if (const auto forced = forcedColor(options))
        entity.color = *forced;
    else if (options.Texte.RespecterCouleur)
        entity.color = cad::Color::of(color.rgb());
    else
        entity.color = {cad::Color::Kind::Foreground};

    cad::Text text = cadText(placed, placed.text, 1);
    text.style = textStyle(placed.font);
    const bool underlined = (placed.font.Style & fsUnderline) != 0;
    text.underlined = underlined && options.Texte.Souligne_TEXT == TTrait::CodeDeControle;
    entity.shape = text;
    addEntity(entity);

    if (underlined && options.Texte.Souligne_TEXT == TTrait::Ligne) {
        const double radians = qDegreesToRadians(text.angle);
        const QPointF along(std::cos(radians), std::sin(radians));
        const QPointF below = QPointF(along.y(), -along.x()) * underlineDepth * placed.height() /
                              modelUnitsPerCadUnit;
        const double width = placed.width() / modelUnitsPerCadUnit;
        const QPointF start = text.position - along * (placed.align == alignRight    ? width
                                                       : placed.align == alignCentre ? width / 2
                                                                                     : 0);
        cad::Entity line = entity;
        line.shape = cad::Line{start + below, start + below + along * width};
        addEntity(line);
    }

    if (placed.script.isEmpty())
        return;
    PlacedText script = placed;
    const double radians = qDegreesToRadians(placed.font.Angle);
    const QPointF along(std::cos(radians), -std::sin(radians));
    const QPointF down(std::sin(radians), std::cos(radians));
    const double before = placed.align == alignRight    ? placed.width()
                          : placed.align == alignCentre ? placed.width() / 2
                                                        : 0;
    script.align = alignLeft;
    script.anchor = placed.anchor - along * before +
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
    drawing.millimetresPerUnit = modelUnitsPerCadUnit * millimetresPerModelUnit;
    return drawing;
}

} // namespace quimbel
