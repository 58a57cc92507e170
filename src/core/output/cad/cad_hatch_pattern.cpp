/*
 * Turns a brush style into families of parallel hatch lines, each an angle, an origin and the step
 * to the next line; crossed styles combine two families.
 */
#include "core/output/cad/cad_hatch_pattern.h"

namespace quimbel {
namespace {

/// In drawing units.
constexpr double patternSpacing = 0.2;
constexpr double uprightLines = 90;
constexpr double slantingLines = 45;

cad::HatchLine level()
{
    return {0, {}, {0, patternSpacing}};
}

cad::HatchLine ruled(double angle)
{
    // The step runs along X, since one along Y would slide upright lines along themselves.
    return {angle, {}, {patternSpacing, 0}};
}

} // namespace

std::vector<cad::HatchLine> MotifHachure(TBrushStyle style)
{
    using enum TBrushStyle;
    switch (style) {
    case bsHorizontal:
        return {level()};
    case bsVertical:
        return {ruled(uprightLines)};
    case bsFDiagonal:
        return {ruled(-slantingLines)};
    case bsBDiagonal:
        return {ruled(slantingLines)};
    case bsCross:
        return {level(), ruled(uprightLines)};
    case bsDiagCross:
        return {ruled(slantingLines), ruled(-slantingLines)};
    default:
        return {};
    }
}

} // namespace quimbel
