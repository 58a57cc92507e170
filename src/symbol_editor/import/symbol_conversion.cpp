/*
 * Converts the walked entities of a drawing into the outlines, arcs, zones and texts of a symbol.
 * For each entity, convert picks a rule, counts or skips what has none, notes the placement and
 * colour, and hands the shape to the method for that rule, which appends to the symbol's lists.
 * Points are placed through the inserts, then scaled and shifted by symbolPoint; texts get the
 * same shift. A coordinate that does not fit stops the import with an Error, and the shapes added
 * before it stay in the symbol.
 */
#include "symbol_editor/import/symbol_conversion.h"

#include "core/formats/cad/flat/curves.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "core/model/drawing_import/entity_kind.h"
#include "core/model/drawing_import/point_converter.h"
#include "core/model/drawing_import/text_conversion.h"

#include <cmath>
#include <cstring>

namespace quimbel::plenor {
namespace {

/// Where the drawing's origin lands in the symbol, before the symbol is placed.
constexpr int offset = 800;
// In hundredths of a millimetre. It replaces only a width that rounds to 0: a weight of 0.004 mm
// gives 20, but 0.01 mm stays 1.
constexpr int thinnestLine = 20;
constexpr int polygonSideWidth = 10;
// A polygon loop whose zone has fewer or more points than these two bounds gives no zone at all;
// it is not cut or split.
constexpr std::size_t fewestZoneVertices = 2;
constexpr std::size_t mostZoneVertices = 199;

/// What a kind of entity becomes in a symbol.
enum class Rule { Line, Solid, Face, Circle, Arc, Curve, Polyline, Text, Polygon, Nothing };

struct Kind {
    Rule rule = Rule::Nothing;
    std::optional<IgnoredKind> ignored;
};

Rule ruleOf(EntityKind kind)
{
    switch (kind) {
    case EntityKind::Line:
        return Rule::Line;
    case EntityKind::Solid:
        return Rule::Solid;
    case EntityKind::Face3d:
        return Rule::Face;
    case EntityKind::Circle:
        return Rule::Circle;
    case EntityKind::Arc:
        return Rule::Arc;
    case EntityKind::Ellipse:
    case EntityKind::Spline:
        return Rule::Curve;
    case EntityKind::LWPolyline:
    case EntityKind::Polyline:
    case EntityKind::Path:
        return Rule::Polyline;
    case EntityKind::Text:
    case EntityKind::Attrib:
    case EntityKind::AttDef:
        return Rule::Text;
    case EntityKind::PolyPolygon:
    case EntityKind::Gradient:
    case EntityKind::GradientPolygon:
    case EntityKind::CurvePolygon:
        return Rule::Polygon;
    case EntityKind::Trace:
        break;
    }
    return Rule::Nothing;
}

/// The drawing import's kinds, with the symbol's differences: a solid hatch is a polygon, and a
/// polyface mesh counts as a flat polygon.
Kind kindOf(const cad::Entity& entity, const cad::Drawing& drawing)
{
    // Comes before classify, so a hatch without pattern lines is settled here; a hatch with lines
    // goes on to classify.
    if (const auto* hatch = std::get_if<cad::Hatch>(&entity.shape); hatch && hatch->lines.empty())
        return {Rule::Polygon, {}};
    if (const auto* other = std::get_if<cad::Other>(&entity.shape);
        other && other->type.compare(u"POLYLINE", Qt::CaseInsensitive) == 0)
        return {Rule::Nothing, IgnoredKind::FlatPolygon};
    const EntityClass kind = classify(entity, drawing);
    if (kind.ignored)
        return {Rule::Nothing, kind.ignored};
    return {kind.kept ? ruleOf(*kind.kept) : Rule::Nothing, {}};
}

[[noreturn]] void refuseOverflow()
{
    throw Error(tr("Une coordonnée de ce dessin dépasse les limites d'un symbole.\r"
                   "Réduire le facteur de conversion \"Dessin\"."));
}

// Turns the OutOfRange of roundChecked into the message for the user, so that callers of
// symbolPoint outside convert get it too.
int rounded(double value)
{
    try {
        return roundChecked(value);
    } catch (const OutOfRange&) {
        refuseOverflow();
    }
}

int widthOrThinnest(int width)
{
    return width == 0 ? thinnestLine : width;
}

TStyloStyle lineStyleOf(const cad::Placement& placement)
{
    return placement.lineType ? guessedLineStyle(placement.lineType->dashes) : TStyloStyle::pSolid;
}

TColor colourOf(QRgb rgb)
{
    return TColor::rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Replaces one for one, so the length stays the same and a CR LF pair becomes two spaces.
QString withoutReservedCharacters(QString text)
{
    for (QChar& c : text) {
        if (c == QChar(0x00A4) || c == QChar(0x00B7) || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// Lives for one drawing and keeps references to the settings, drawing and symbol, which must
// outlive it. place_ and color_ describe the current entity, so the shape methods may run only
// from convert, after both are set.
class EntityConversion {
public:
    EntityConversion(const CadImportSettings& settings, const cad::Drawing& drawing,
                     TSymbole& symbol)
        : settings_(settings), drawing_(drawing), symbol_(symbol)
    {
    }

    void convert(const WalkedEntity& walked)
    {
        const Kind kind = kindOf(*walked.entity, drawing_);
        // Counted before the layer test, so ignored entities on layers left out are in the report
        // too.
        if (kind.ignored) {
            report_.ignored.count(*kind.ignored);
            return;
        }
        if (kind.rule == Rule::Nothing || !settings_.layers.keeps(walked.placement.layer))
            return;
        place_ = &walked.placement;
        color_ = colourOf(walked.placement.color);
        try {
            apply(kind.rule, walked.entity->shape);
        } catch (const OutOfRange&) {
            refuseOverflow();
        }
    }

    ConversionReport report() const { return report_; }

private:
    // std::get throws when the shape is not the alternative named, so a rule must fit its shape:
    // Face needs a cad::Polyline, Polygon a cad::Hatch.
    void apply(Rule rule, const cad::Shape& shape)
    {
        switch (rule) {
        case Rule::Line:
            line(std::get<cad::Line>(shape));
            break;
        case Rule::Solid:
            solid(std::get<cad::Solid>(shape).corners);
            break;
        case Rule::Face:
            face(std::get<cad::Polyline>(shape));
            break;
        case Rule::Circle:
            circle(std::get<cad::Circle>(shape));
            break;
        case Rule::Arc:
            arc(std::get<cad::Arc>(shape));
            break;
        case Rule::Curve:
            curve(shape);
            break;
        case Rule::Polyline:
            polyline(std::get<cad::Polyline>(shape));
            break;
        case Rule::Text:
            text(std::get<cad::Text>(shape));
            break;
        case Rule::Polygon:
            polygon(std::get<cad::Hatch>(shape));
            break;
        case Rule::Nothing:
            break;
        }
    }

    TPoint point(QPointF own) const { return symbolPoint(place_->transform.map(own), settings_.F); }

    PointConverter converter() const { return {settings_.F, place_->transform}; }

    // The line weight is in millimetres and does not follow F or the inserts' scale: 0.25 gives
    // 25.
    int lineWidth() const
    {
        return widthOrThinnest(rounded(hundredthsPerMillimetre * place_->lineWeight));
    }

    // This width is in drawing units, so F scales it, and inside an insert the X scale does too.
    // With F at 100, a width of 0.5 outside inserts gives 50.
    int polylineWidth(const cad::Polyline& polyline) const
    {
        double width = settings_.F * polyline.width;
        if (place_->depth > 0)
            width *= converter().xScale();
        return widthOrThinnest(rounded(width));
    }

    // Measures between rounded points, and the test is strict: with a limit of 2 mm, a length of
    // 200 is dropped and 201 is kept. Doubles keep the differences from overflowing an int.
    bool longEnough(TPoint a, TPoint b) const
    {
        if (!settings_.shortestLine)
            return true;
        return *settings_.shortestLine * hundredthsPerMillimetre <
               std::hypot(double(a.X) - b.X, double(a.Y) - b.Y);
    }

    // Straight lines are added only here, so the limit on length also applies to each piece of a
    // curve: a finer split can make the pieces too short to be kept.
    void addOutline(TPoint a, TPoint b, int width, TStyloStyle style)
    {
        if (!longEnough(a, b))
            return;
        TContour outline(a, b, color_);
        outline.Width = width;
        outline.Style = style;
        symbol_.LCo.push_back(outline);
    }

    TArc circleOf(TPoint centre, int radius, int width, TArcStyle fill = TArcStyle::asExterieur)
    {
        TArc shape(centre, radius, 0, 360, width, fill);
        shape.Trait = {width, color_, TStyloStyle::pSolid};
        shape.Interieur = {color_, fill};
        shape.Simplifier();
        return shape;
    }

    void line(const cad::Line& shape)
    {
        addOutline(point(shape.from), point(shape.to), lineWidth(), lineStyleOf(*place_));
    }

    /// The corners come in outline order, which for a solid is first, second, fourth, third.
    void solid(const QPolygonF& corners)
    {
        TZoneDessin zone;
        zone.Trait = {color_, false, TStyloStyle::pSolid, lineWidth()};
        zone.Interieur = {TBrushStyle::bsSolid, color_};
        for (const QPointF corner : corners) {
            const TPoint vertex = point(corner);
            // Compared after rounding, so corners that fall on the same symbol point count once. A
            // triangle whose last corner is given twice gets three points. The first and last
            // points are not compared.
            if (zone.LPt.empty() || zone.LPt.back() != vertex)
                zone.LPt.push_back(vertex);
        }
        symbol_.LZo.push_back(zone);
    }

    void face(const cad::Polyline& shape)
    {
        QPolygonF corners;
        for (const cad::Vertex& vertex : shape.vertices)
            corners << vertex.point;
        solid(corners);
    }

    void circle(const cad::Circle& shape)
    {
        const TArc made =
            circleOf(point(shape.centre), rounded(converter().length(shape.radius)), lineWidth());
        if (settings_.largestCircleRadius &&
            *settings_.largestCircleRadius * hundredthsPerMillimetre < made.Rayon)
            return;
        symbol_.LAr.push_back(made);
    }

    // Mirrored left to right, an arc from 10 to 50 degrees has its ends at 170 and 130, so the
    // swap makes it run from 130 to 170.
    void arc(const cad::Arc& shape)
    {
        const PointConverter convert = converter();
        double start = convert.angle(shape.start);
        double end = convert.angle(shape.end);
        // A mirroring insert turns the arc the other way round.
        if (convert.mirrors())
            std::swap(start, end);
        TArc made =
            circleOf(point(shape.centre), rounded(convert.length(shape.radius)), lineWidth());
        made.Debut = rounded(start);
        made.Fin = rounded(end);
        made.Simplifier();
        // Both limits are tested on the finished arc, after rounding, and a value equal to a limit
        // is kept.
        if (settings_.largestArcRadius &&
            *settings_.largestArcRadius * hundredthsPerMillimetre < made.Rayon)
            return;
        if (settings_.smallestArcAngle && made.AngleCanvas() < *settings_.smallestArcAngle)
            return;
        symbol_.LAr.push_back(made);
    }

    // Splits the curve in its own coordinates and places the points afterwards, so the pieces
    // follow an insert's unequal scales too. At least one part is asked for, whatever the setting,
    // and n points give n - 1 outlines.
    void curve(const cad::Shape& shape)
    {
        QPolygonF points;
        if (const auto* ellipse = std::get_if<cad::Ellipse>(&shape))
            points = cad::pointsOf(*ellipse, std::max(settings_.ellipseParts, 1));
        else
            points =
                cad::pointsOf(std::get<cad::Spline>(shape), std::max(settings_.splineParts, 1));
        const int width = lineWidth();
        const TStyloStyle style = lineStyleOf(*place_);
        for (qsizetype index = 0; index + 1 < points.size(); ++index)
            addOutline(point(points[index]), point(points[index + 1]), width, style);
    }

    /// The true arc of a bulged side (a positive bulge turns anticlockwise).
    void bulgedSide(QPointF from, QPointF to, double bulge, int width)
    {
        // The ends are placed before the arc is computed, so its centre and radius already hold
        // the inserts' scale and only F remains to apply. Mirroring reverses the turn, hence the
        // change of sign. When no arc fits, the side is left out.
        const PointConverter convert = converter();
        const QPointF a = place_->transform.map(from);
        const QPointF b = place_->transform.map(to);
        const std::optional<cad::BulgeArc> shape =
            cad::arcOfBulge(a, b, convert.mirrors() ? -bulge : bulge);
        if (!shape)
            return;
        TArc made = circleOf(symbolPoint(shape->centre, settings_.F),
                             rounded(settings_.F * shape->radius), width);
        made.Debut = rounded(shape->start);
        made.Fin = rounded(shape->end);
        made.Simplifier();
        symbol_.LAr.push_back(made);
    }

    void polyline(const cad::Polyline& shape)
    {
        const std::vector<cad::Vertex>& vertices = shape.vertices;
        const int width = polylineWidth(shape);
        // A bulge of 1 is a half circle, so two of them between the same points make a whole
        // circle with the segment as diameter. With F at 100, (0, 0) and (10, 0) become (800,
        // -800) and (1800, -800): centre (1300, -800), radius 500. The 64-bit sums keep the middle
        // from overflowing.
        if (vertices.size() == 2 && vertices[0].bulge == 1 && vertices[1].bulge == 1) {
            const TPoint a = point(vertices[0].point);
            const TPoint b = point(vertices[1].point);
            const TPoint middle{int((std::int64_t{a.X} + b.X) / 2),
                                int((std::int64_t{a.Y} + b.Y) / 2)};
            const int radius = rounded(std::hypot(double(a.X) - b.X, double(a.Y) - b.Y) / 2);
            symbol_.LAr.push_back(circleOf(middle, radius, width));
            return;
        }
        const TStyloStyle style = lineStyleOf(*place_);
        // The vertex where a side starts holds its bulge. The line style reaches only the straight
        // sides, since circleOf sets a solid one.
        const auto side = [&](const cad::Vertex& from, const cad::Vertex& to) {
            if (from.bulge != 0)
                bulgedSide(from.point, to.point, from.bulge, width);
            else
                addOutline(point(from.point), point(to.point), width, style);
        };
        for (std::size_t index = 0; index + 1 < vertices.size(); ++index)
            side(vertices[index], vertices[index + 1]);
        // The closing side is straight, whatever the last vertex's bulge.
        if (shape.closed && vertices.size() > 2)
            addOutline(point(vertices.back().point), point(vertices.front().point), width, style);
    }

    void text(const cad::Text& shape)
    {
        DrawingImportSettings textSettings;
        textSettings.CoefD = settings_.F;
        textSettings.CoefT = settings_.Ft;
        textSettings.resolvedTextSize = settings_.resolvedTextSize;
        std::optional<TTexte> made =
            convertText(shape, *place_, {drawing_, textSettings, 0, nullptr});
        if (!made)
            return;
        made->Folio = 0;
        // The same shift that symbolPoint gives to other shapes; it is negative in Y because the
        // symbol's Y runs against the drawing's.
        made->Deplacer({offset, -offset});
        const QString repaired = withoutReservedCharacters(made->Text[0]);
        // The original goes into the report before it is overwritten, for the journal to quote.
        if (repaired != made->Text[0]) {
            report_.repairedTexts << made->Text[0];
            made->Text[0] = repaired;
        }
        symbol_.LTe.push_back(std::move(*made));
    }

    void polygon(const cad::Hatch& shape)
    {
        const int width = lineWidth();
        // Each loop makes its own zone. A straight side adds its end point, so a square gives its
        // corners in the order 2, 3, 4, 1, the modulo closing the loop. A curved side adds a
        // circle instead, even with noZones, so a triangle with one curved side leaves a zone of
        // two points, just enough to be kept.
        for (const std::vector<cad::Vertex>& loop : shape.loops) {
            TZoneDessin zone;
            zone.Trait = {color_, false, TStyloStyle::pSolid, width};
            zone.Interieur = {settings_.unfilledZones ? TBrushStyle::bsClear : TBrushStyle::bsSolid,
                              color_};
            for (std::size_t index = 0; index < loop.size(); ++index) {
                const cad::Vertex& from = loop[index];
                const cad::Vertex& to = loop[(index + 1) % loop.size()];
                if (from.bulge != 0) {
                    polygonCurve(from, to);
                    continue;
                }
                if (settings_.noZones)
                    addOutline(point(from.point), point(to.point), polygonSideWidth,
                               TStyloStyle::pSolid);
                else
                    zone.LPt.push_back(point(to.point));
            }
            if (!settings_.noZones && zone.LPt.size() >= fewestZoneVertices &&
                zone.LPt.size() <= mostZoneVertices)
                symbol_.LZo.push_back(zone);
        }
    }

    /// A curved side of a polygon is drawn as the whole filled circle that it lies on.
    void polygonCurve(const cad::Vertex& from, const cad::Vertex& to)
    {
        const std::optional<cad::BulgeArc> shape = cad::arcOfBulge(
            place_->transform.map(from.point), place_->transform.map(to.point), from.bulge);
        if (!shape)
            return;
        symbol_.LAr.push_back(circleOf(symbolPoint(shape->centre, settings_.F),
                                       rounded(settings_.F * shape->radius), lineWidth(),
                                       TArcStyle::asPlein));
    }

    const CadImportSettings& settings_;
    const cad::Drawing& drawing_;
    TSymbole& symbol_;
    const cad::Placement* place_ = nullptr;
    TColor color_;
    ConversionReport report_;
};

} // namespace

// Y is rounded before its sign changes. With a factor of 100, (1, 2) becomes (900, -1000): 100 +
// 800 and -(200 + 800).
TPoint symbolPoint(QPointF placed, int factor)
{
    return {rounded(factor * placed.x() + offset), -rounded(factor * placed.y() + offset)};
}

// Appends to what the symbol already holds, in the order of the walk. The report comes back only
// when no entity overflowed.
ConversionReport convertEntities(const WalkedDrawing& drawing, const CadImportSettings& settings,
                                 TSymbole& symbol)
{
    EntityConversion conversion(settings, drawing.drawing(), symbol);
    for (const WalkedEntity& entity : drawing.entities())
        conversion.convert(entity);
    return conversion.report();
}

} // namespace quimbel::plenor
