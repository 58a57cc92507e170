#pragma once

#include "core/foundation/geometry/point.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/zone.h"

#include <optional>

namespace quimbel {
class TSymbole;
}

namespace quimbel::plenor {

class TChild;

/// The outlines that follow one another end to end from `start` back to where it began, each
/// joined to the next within 5 units. Gives the corners of the closed outline and the indexes of
/// the outlines that make it, or nothing when the chain does not close. The outlines are taken
/// in the order that `Ordonner` gives them.
struct ClosedChain {
    TListPoint corners;
    std::vector<int> outlines;
};
std::optional<ClosedChain> findClosedChain(const std::vector<TContour>& ordered, int start);

/// Key Y: the outline under the point and those joined to it become one closed outline, as one
/// undo step; the message line says how many corners it has, or that none closed.
void ChercherContourFerme(TChild& window, TPoint point);

} // namespace quimbel::plenor
