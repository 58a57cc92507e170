#pragma once

#include "core/formats/cad/entities.h"

#include <QRectF>

#include <vector>

namespace quimbel::cad {

/// What an input window lets through of a shape: a shape wholly inside stays as it is, one wholly
/// outside is dropped, and one across the edge is cut there. Curves that are cut become polylines,
/// filled areas are cut to the window, and a text goes or stays with the point where it starts.
std::vector<Shape> clippedToWindow(const Shape& shape, const QRectF& window);

} // namespace quimbel::cad
