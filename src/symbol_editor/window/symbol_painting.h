#pragma once

#include "core/foundation/geometry/point.h"
#include "core/render/paint_options.h"

#include <vector>

class QPainter;

namespace quimbel {
class TImageAP;
class TSymbole;
struct Viewport;
} // namespace quimbel

namespace quimbel::plenor {

struct TOption;

/// All that a symbol window shows of its symbol.
struct SymbolScene {
    const TSymbole& symbol;
    const Viewport& view;
    const TOption& options;
    PaintOptions painting;
    TPoint referenceOrigin;
    const std::vector<TPoint>& guides; ///< Each gives a horizontal and a vertical line.
    const TImageAP* backgroundPicture = nullptr;
};

/// Background, grid, symbol and origin marks, back to front. The grid goes over the drawing when
/// the options put it in front.
void paintSymbolWindow(QPainter& painter, const SymbolScene& scene);

/// The three origin marks: the window's reference, the symbol's and its cross-reference table's.
void paintOriginMarks(QPainter& painter, const SymbolScene& scene);

/// "Abréviation: " and the designator, at the top left corner of the window.
void paintDesignatorPanel(QPainter& painter, const TSymbole& symbol);

/// The symbol's extent, without pins, in red.
void paintSymbolExtent(QPainter& painter, const Viewport& view, const TSymbole& symbol);

/// The symbol's plain backgrounds, outlined and cross-hatched in the highlight colour.
void paintBackgroundHighlight(QPainter& painter, const SymbolScene& scene);

} // namespace quimbel::plenor
