#pragma once

#include "core/model/drawing/arc.h"

class QPainter;
class QRect;

namespace quimbel::plenor {

/// The arc dialog's picture: the arc always drawn 30 mm wide, on a grid whose squares stand for
/// 1 mm of the real arc, with its radius marked. Tells what the grid shows.
QString paintArcPreview(QPainter& painter, const QRect& area, const TArc& arc);

} // namespace quimbel::plenor
