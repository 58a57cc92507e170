#include "core/output/cad/cad_line_styles.h"

#include "core/foundation/style/style_text.h"
#include "core/output/cad/cad_builder.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace quimbel {
namespace {

/// Of the thin lines of wire-frame drawings, and of the lines with widths, in drawing units.
constexpr double wireFrameDashStep = 0.02;
constexpr double improvedDashStep = 0.04;

constexpr TStyloStyle patterned[] = {TStyloStyle::pSolid,  TStyloStyle::pPoint1,
                                     TStyloStyle::pPoint2, TStyloStyle::pPoint3,
                                     TStyloStyle::pDot,    TStyloStyle::pDashDot};

/// In dash steps: positive for a dash, negative for a gap; none for a continuous line.
std::vector<double> patternOf(TStyloStyle style)
{
    switch (style) {
    case TStyloStyle::pPoint1:
    case TStyloStyle::pDot:
        return {3, -3};
    case TStyloStyle::pPoint2:
        return {12, -18};
    case TStyloStyle::pPoint3:
        return {12, -3};
    case TStyloStyle::pDashDot:
        return {6, -3, 3, -3};
    default:
        return {};
    }
}

QString prefixOf(TQualite quality)
{
    return quality == TQualite::qFilaire ? QStringLiteral("fil_") : QStringLiteral("ame_");
}

QPointF onCircle(QPointF centre, double radius, double degrees)
{
    const double radians = qDegreesToRadians(degrees);
    return centre + radius * QPointF(std::cos(radians), std::sin(radians));
}

cad::Polyline roundPolyline(QPointF centre, double radius, double width)
{
    const QPointF across(radius, 0);
    return {{{centre + across, 1}, {centre - across, 1}}, true, width};
}

/// Counter-clockwise from `start`, as CAD arcs run.
cad::Polyline arcPolyline(const cad::Arc& arc, double width)
{
    double sweep = std::fmod(arc.end - arc.start, 360);
    if (sweep <= 0)
        sweep += 360;
    if (sweep >= 360)
        return roundPolyline(arc.centre, arc.radius, width);
    const double bulge = std::tan(qDegreesToRadians(sweep) / 4);
    return {{{onCircle(arc.centre, arc.radius, arc.start), bulge},
             {onCircle(arc.centre, arc.radius, arc.end)}},
            false,
            width};
}

bool hasWidths(const cad::Polyline& polyline)
{
    return polyline.width != 0 || std::ranges::any_of(polyline.vertices, [](const cad::Vertex& at) {
               return at.startWidth != 0 || at.endWidth != 0;
           });
}

} // namespace

void widenStroke(cad::Entity& entity, double millimetresPerUnit)
{
    if (entity.lineWeight <= 0)
        return;
    const double width = entity.lineWeight / millimetresPerUnit;
    if (auto* polyline = std::get_if<cad::Polyline>(&entity.shape)) {
        if (!hasWidths(*polyline))
            polyline->width = width;
    } else if (const auto* circle = std::get_if<cad::Circle>(&entity.shape)) {
        entity.shape = roundPolyline(circle->centre, circle->radius, width);
    } else if (const auto* arc = std::get_if<cad::Arc>(&entity.shape)) {
        entity.shape = arcPolyline(*arc, width);
    } else {
        return;
    }
    entity.lineWeight = cad::weightByLayer;
}

std::vector<cad::LineType> cadLineTypes()
{
    std::vector<cad::LineType> types;
    for (const auto& [quality, step] : {std::pair{TQualite::qFilaire, wireFrameDashStep},
                                        std::pair{TQualite::qAmeliore, improvedDashStep}}) {
        for (const TStyloStyle style : patterned) {
            std::vector<double> dashes = patternOf(style);
            for (double& dash : dashes)
                dash *= step;
            types.push_back({prefixOf(quality) + TexteStyloStyle(style), std::move(dashes)});
        }
    }
    return types;
}

std::optional<QString> cadLineType(TStyloStyle style, TQualite quality)
{
    if (style == TStyloStyle::pPointPerso || style == TStyloStyle::pPointBiColor)
        return std::nullopt;
    return prefixOf(quality) + TexteStyloStyle(style);
}

bool CadBuilder::takeStroke(const QLineF& line, TStyloStyle style, const QColor& color,
                            double width)
{
    // The dots and dash-dots of symbol outlines are wire-frame lines in either quality.
    const bool asWireFrame =
        wireFrameDots_ && (style == TStyloStyle::pDot || style == TStyloStyle::pDashDot);
    const TQualite family = asWireFrame ? TQualite::qFilaire : option().Qualite;
    const bool thin = family == TQualite::qFilaire || style == TStyloStyle::pDot;
    const std::optional<QString> type = cadLineType(style, family);
    if (!type || style == TStyloStyle::pSolid)
        return false;
    // The painter's units are the drawing's, but for Y, which grows downwards.
    const QLineF onDevice = painter_.combinedTransform().map(line);
    const QPointF from(onDevice.p1().x(), -onDevice.p1().y());
    const QPointF to(onDevice.p2().x(), -onDevice.p2().y());
    cad::Entity entity{cad::Line{from, to}, layer_, cad::Color::of(color.rgb())};
    entity.lineType = *type;
    if (!thin)
        entity.shape = cad::Polyline{{{from}, {to}}, false, width};
    addEntity(std::move(entity));
    return true;
}

} // namespace quimbel
