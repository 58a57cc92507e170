/*
 * Builds the line types of a drawing from one table of dash patterns, scaled once for the thin
 * family and once for the wide. Names come from the same table, so a stroke can only ask for a
 * type that the drawing defines.
 */
#include "core/output/cad/cad_line_types.h"

#include "core/foundation/style/style_text.h"

namespace quimbel {
namespace {

constexpr double thinStep = 0.02;
constexpr double wideStep = 0.04;

struct Pattern {
    TStyloStyle style;
    std::vector<double> steps; ///< Dashes positive, gaps negative; none for a continuous line.
};

const std::vector<Pattern>& patterns()
{
    static const std::vector<Pattern> all{
        {TStyloStyle::pSolid, {}},         {TStyloStyle::pPoint1, {3, -3}},
        {TStyloStyle::pPoint2, {12, -18}}, {TStyloStyle::pPoint3, {12, -3}},
        {TStyloStyle::pDot, {3, -3}},      {TStyloStyle::pDashDot, {6, -3, 3, -3}},
    };
    return all;
}

} // namespace

// Multiplies each pattern entry by the step and keeps its sign: {12, -18} at 0.02 gives a dash of
// 0.24 and a gap of 0.36, and at 0.04 twice that.
std::vector<cad::LineType> AjouterTypesLigne(const QString& prefix, double step)
{
    std::vector<cad::LineType> types;
    for (const Pattern& pattern : patterns()) {
        cad::LineType& type = types.emplace_back(cadLineTypeName(prefix, pattern.style));
        for (const double steps : pattern.steps)
            type.dashes.push_back(steps * step);
    }
    return types;
}

std::vector<cad::LineType> cadLineTypes()
{
    std::vector<cad::LineType> types = AjouterTypesLigne(thinLineTypes, thinStep);
    for (cad::LineType& type : AjouterTypesLigne(wideLineTypes, wideStep))
        types.push_back(std::move(type));
    return types;
}

QString cadLineTypeName(const QString& prefix, TStyloStyle style)
{
    // Tests for a table entry, not for dashes, so the solid style has a name too.
    const bool patterned =
        std::any_of(patterns().begin(), patterns().end(),
                    [&](const Pattern& pattern) { return pattern.style == style; });
    return patterned ? prefix + TexteStyloStyle(style) : QString();
}

} // namespace quimbel
