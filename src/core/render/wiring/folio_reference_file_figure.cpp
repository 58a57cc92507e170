#include "core/render/wiring/folio_reference_file_figure.h"

#include "core/model/wiring/folio_reference.h"
#include "core/render/paint_context.h"

#include <array>

namespace quimbel {
namespace {

constexpr size_t dartSides = 4;
/// The outline of a dart in a file, in model units.
constexpr double dartOutlineWidth = 10;
/// How far the dart's wings stand behind its notch, and its tip ahead of it, in font heights.
constexpr double wingsBack = 1.0 / 3;
constexpr double wingsAcross = 2.0 / 3;
constexpr double tipAhead = 2.0 / 3;

/// One side's marks, in font heights from the end's point along the model's axes (Y downward).
struct SideDart {
    QPointF stubEnd;
    QPointF notch;
    QPointF ahead; ///< The way that the dart points.
};

using EndDarts = std::array<SideDart, dartSides>; // By side: upward, downward, rightward, leftward.

constexpr QPointF upward{0, -1};
constexpr QPointF downward{0, 1};
constexpr QPointF rightward{1, 0};
constexpr QPointF leftward{-1, 0};

// A start's dart points away from its stub; an arrival's points back at it.
constexpr std::array<EndDarts, 2> darts{{
    {{{{0, -2.0 / 3}, {0, -2.0 / 3}, upward},
      {{0, 2.0 / 3}, {0, 2.0 / 3}, downward},
      {{2.0 / 3, 0}, {2.0 / 3, 0}, rightward},
      {{-2.0 / 3, 0}, {-2.0 / 3, 0}, leftward}}},
    {{{{0, -2.0 / 3}, {0, -4.0 / 3}, downward},
      {{0, 2.0 / 3}, {0, 1}, upward},
      {{-2.0 / 3, 0}, {-4.0 / 3, 0}, rightward},
      {{1.0 / 3, 0}, {1, 0}, leftward}}},
}};

/// The notch, one wing, the tip and the other wing.
QPolygonF dartAt(QPointF notch, QPointF ahead, double unit)
{
    // A quarter turn from `ahead`, to the left of an upward dart.
    const QPointF aside(ahead.y(), -ahead.x());
    const QPointF wings = notch - ahead * wingsBack * unit;
    return {{notch, wings + aside * wingsAcross * unit, notch + ahead * tipAhead * unit,
             wings - aside * wingsAcross * unit}};
}

} // namespace

std::optional<FileFigure> dartFileFigure(const T1RenvoiFolio& side, int end, int fontHeight)
{
    const auto sideIndex = size_t(side.Sens);
    if ((end != 1 && end != 2) || sideIndex >= dartSides)
        return std::nullopt;
    const SideDart& dart = darts[size_t(end - 1)][sideIndex];
    const QPointF at = toPointF(side.Pos);
    const double unit = fontHeight;
    return FileFigure{{QLineF(at, at + dart.stubEnd * unit)},
                      {dartAt(at + dart.notch * unit, dart.ahead, unit)},
                      dartOutlineWidth};
}

} // namespace quimbel
