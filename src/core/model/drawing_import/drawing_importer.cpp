/*
 * Imports one layout of a CAD drawing into a folio of the target document. A walker supplies each
 * entity with its placement, which carries the transform, layer, colour and line attributes to
 * use. Each entity is classified, filtered by the settings, converted to drawings or a text, and
 * only then appended, while the report counts the outcome. A harvest, when attached beforehand,
 * also collects the texts.
 */
#include "core/model/drawing_import/drawing_importer.h"

#include "core/formats/cad/flat/curves.h"
#include "core/formats/cad/flat/entity_walker.h"
#include "core/model/document/folio_document.h"
#include "core/model/drawing_import/shape_conversion.h"
#include "core/model/drawing_import/text_conversion.h"

#include <QFileInfo>

#include <cmath>

namespace quimbel {
namespace {

constexpr int thinnestLine = 20;
constexpr int thickestLine = 1000;
constexpr double hundredthsPerMillimetre = 100;

/// The shape's approximating points, as many as the user asked for.
QPolygonF curvePoints(const cad::Entity& entity, const DrawingImportSettings& settings)
{
    // Anything but an ellipse must be a spline here, or std::get throws; convert checks this
    // before calling. At least one part is requested even if the setting is zero or negative.
    if (const auto* ellipse = std::get_if<cad::Ellipse>(&entity.shape))
        return cad::pointsOf(*ellipse, std::max(settings.ellipseParts, 1));
    const auto& spline = std::get<cad::Spline>(entity.shape);
    return cad::pointsOf(spline, std::max(settings.splineParts, 1));
}

} // namespace

// Only zero and negative widths become 20; a width of 5 stays 5, and 5000 drops to 1000.
int BornerEpaisseur(int width)
{
    return std::min(width <= 0 ? thinnestLine : width, thickestLine);
}

// Judges the pattern by its lengths relative to the first dash; abs removes the sign that marks
// gaps. {1, -0.5} gives pDot, {1, -0.2, 0.1} gives pDashDot, and {1, -0.2} gives pPoint1.
TStyloStyle guessedLineStyle(const std::vector<double>& dashes)
{
    constexpr double dotted = 0.25;
    constexpr double shortThird = 0.125;
    if (dashes.empty())
        return TStyloStyle::pSolid;
    const double first = dashes[0];
    const double second = dashes.size() > 1 ? dashes[1] : 0;
    // The zero test comes first so that no ratio below divides by zero.
    if (first == 0 || std::abs(second / first) > dotted)
        return TStyloStyle::pDot;
    if (dashes.size() > 2 && std::abs(dashes[2] / first) <= shortThird)
        return TStyloStyle::pDashDot;
    return TStyloStyle::pPoint1;
}

DrawingImporter::DrawingImporter(const cad::Drawing& drawing, const DrawingImportSettings& settings,
                                 FolioDocument& target, int folio)
    : drawing_(drawing), settings_(settings), target_(target), folio_(folio)
{
}

// Keeps a pointer, so the harvest must outlive the importer. Call it before importLayout, since
// texts are recorded during the import.
void DrawingImporter::harvestTexts(TextHarvest& harvest, const QString& fileName)
{
    harvest_ = &harvest;
    fileName_ = QFileInfo(fileName).fileName();
}

ImportReport DrawingImporter::importLayout(int layout)
{
    ImportReport report;
    // An index outside the drawing gives an empty report and leaves the target unchanged.
    if (layout < 0 || layout >= int(drawing_.layouts.size()))
        return report;
    cad::EntityWalker walker(drawing_);
    walker.walk(drawing_.layouts[layout],
                [&](const cad::Entity& entity, const cad::Placement& placement) {
                    importEntity(entity, placement, report);
                });
    return report;
}

void DrawingImporter::importEntity(const cad::Entity& entity, const cad::Placement& placement,
                                   ImportReport& report)
{
    const EntityClass kind = classify(entity, drawing_);
    // Ignored entities are counted before the filters, so they are reported even on a layer that
    // the user left out. Those that the filters drop are not counted at all.
    if (kind.ignored) {
        ++report.ignored[std::size_t(*kind.ignored)];
        return;
    }
    if (!kind.kept || !contains(settings_.selection, *kind.kept) ||
        !settings_.layers.passes(placement.layer))
        return;
    // Counted before conversion, so an entity that proves out of range appears in both counts.
    ++report.kept[std::size_t(*kind.kept)];
    try {
        // Conversion finishes before anything is appended, so an entity that throws leaves no
        // partial shape in the target.
        append(convert(entity, placement));
    } catch (const OutOfRange&) {
        ++report.outOfRange;
    }
}

ConvertedEntity DrawingImporter::convert(const cad::Entity& entity,
                                         const cad::Placement& placement) const
{
    const PointConverter convert(settings_.CoefD, placement.transform);
    ShapeContext context{convert, lookOf(placement), folio_};
    const cad::Shape& shape = entity.shape;
    if (const auto* text = std::get_if<cad::Text>(&shape))
        return {{}, convertText(*text, placement, {drawing_, settings_, folio_, harvest_})};
    if (const auto* line = std::get_if<cad::Line>(&shape))
        return {convertLine(*line, context), {}};
    if (const auto* solid = std::get_if<cad::Solid>(&shape))
        return {convertCorners(solid->corners, context), {}};
    if (const auto* circle = std::get_if<cad::Circle>(&shape))
        return {convertCircle(*circle, context), {}};
    if (const auto* arc = std::get_if<cad::Arc>(&shape))
        return {convertArc(*arc, context), {}};
    if (const auto* polyline = std::get_if<cad::Polyline>(&shape)) {
        // A 3D face can arrive as a polyline; it is then converted by its corners, like a solid,
        // and not as a stroke.
        if (classify(entity, drawing_).kept == EntityKind::Face3d) {
            QPolygonF corners;
            for (const cad::Vertex& vertex : polyline->vertices)
                corners << vertex.point;
            return {convertCorners(corners, context), {}};
        }
        // A polyline's own width replaces the line weight and scales with the drawing: with CoefD
        // 100, width 0.5 and an X scale of 2 it becomes 100. Width 0 becomes 20.
        context.look.width =
            BornerEpaisseur(roundChecked(settings_.CoefD * polyline->width * convert.xScale()));
        return {convertPolyline(*polyline, context, settings_.simplifySmallBulges), {}};
    }
    if (std::holds_alternative<cad::Spline>(shape) || std::holds_alternative<cad::Ellipse>(shape))
        return {convertPoints(curvePoints(entity, settings_), context), {}};
    // A shape with no conversion gives an empty result, from which append adds nothing.
    return {};
}

void DrawingImporter::append(ConvertedEntity converted)
{
    for (TDessinDsT& drawing : converted.drawings)
        target_.ListDst.push_back(std::move(drawing));
    if (!converted.text)
        return;
    // The record copies the first line while the text is still whole; the push below moves it
    // away.
    if (harvest_ && harvest_->generate)
        harvest_->records.push_back({converted.text->Text[0], fileName_, folio_});
    target_.ListT.push_back(std::move(*converted.text));
}

EntityLook DrawingImporter::lookOf(const cad::Placement& placement) const
{
    EntityLook look;
    look.color =
        TColor::rgb(qRed(placement.color), qGreen(placement.color), qBlue(placement.color));
    // Line weights in millimetres become hundredths: 0.35 gives 35, and 0 gives the thinnest line.
    look.width = BornerEpaisseur(roundChecked(placement.lineWeight * hundredthsPerMillimetre));
    look.style = lineStyleOf(placement);
    return look;
}

TStyloStyle DrawingImporter::lineStyleOf(const cad::Placement& placement) const
{
    const cad::LineType* lineType = placement.lineType;
    if (!lineType)
        return TStyloStyle::pSolid;
    // The guess is also the fallback when no entry of the user's table matches.
    const TStyloStyle guessed = guessedLineStyle(lineType->dashes);
    if (!settings_.useLineTypeCorrespondences)
        return guessed;
    for (const TCorresLigne& entry : settings_.lineTypes) {
        // Names must match exactly, case included, and the first match wins. Blank entries are
        // skipped so that they cannot catch an unnamed line type.
        if (!entry.Name.isEmpty() && entry.Name == lineType->name)
            return entry.StyloStyle;
    }
    return guessed;
}

} // namespace quimbel
