#pragma once

#include "core/render/canvas/dashes.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <optional>

/// At a high zoom a line may be hundreds of screens long, and a rasteriser walks all of it: these
/// cut lines to the part of the device that they can mark.
///
/// A cut end falls a whole number of `grain` along the line's main axis from the end that a
/// rasteriser starts from, the lower one on that axis, for it places the line's dots from there:
/// cut anywhere else, the part that stays would be drawn a fraction of a dot away from where the
/// whole line passes.
namespace quimbel {

/// The stretch of `line` within `area`, as distances from its start, widened to the grain; none if
/// the line misses `area`.
std::optional<Dash> stretchWithin(const QLineF& line, const QRectF& area, double grain);

/// That stretch of `line`. An end that is not cut stays exactly where it was.
QLineF partOf(const QLineF& line, const Dash& stretch, double grain);

/// The runs of a polyline that pass through `area`, each cut at its edges. A polyline wholly within
/// it comes back as it was.
QList<QPolygonF> runsWithin(const QPolygonF& points, const QRectF& area, double grain);

} // namespace quimbel
