/*
 * Takes the scale that the tighter of width and height allows, then derives the origin that puts
 * both centres together.
 */
#include "core/render/symbol/symbol_fit.h"

#include <algorithm>

namespace quimbel {

namespace {

constexpr double flatFactor = 5.0;
constexpr double share = 0.8;
constexpr double smallestZoom = 0.001;
constexpr double perHundred = 100;

// An extent of zero cannot be divided by, so it counts as a fixed zoom of 5.
double factor(int device, int model)
{
    return model == 0 ? flatFactor : device * perHundred / model;
}

} // namespace

ViewTransform fitSymbolInCell(const TTaille& extent, const QRect& box)
{
    // The zoom counts device units per hundred model units.
    double zoom =
        std::min(factor(box.width(), extent.width()), factor(box.height(), extent.height()));
    // The division is between integers. For a box and an extent both 100 wide and high, zoom 100
    // is cut to 33, then to 26.4, a scale of 0.264. A box under 3 pixels wide gives 0, which the
    // lower limit below lifts.
    zoom = std::min(zoom, double(box.width() / 3));
    zoom = std::max(zoom * share, smallestZoom);
    ViewTransform view{.scale = zoom / perHundred};
    const QPointF middle((extent.Xmin + extent.Xmax) / 2.0, (extent.Ymin + extent.Ymax) / 2.0);
    view.origin = QRectF(box).center() - middle * view.scale;
    return view;
}

} // namespace quimbel
