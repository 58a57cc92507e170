#pragma once

#include "core/render/canvas/dashes.h"

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include <optional>

/// At a high zoom a line may be hundreds of screens long, and a rasteriser walks all of it: these
/// cut lines to the part of the device that they can mark.
namespace quimbel {

/// The stretch of `line` within `area`, as distances from its start; none if it misses `area`.
std::optional<Dash> stretchWithin(const QLineF& line, const QRectF& area);

/// That stretch of `line`. Its ends stay exactly where they were unless they are cut.
QLineF partOf(const QLineF& line, const Dash& stretch);

/// The runs of a polyline that pass through `area`, each cut at its edges. A polyline wholly within
/// it comes back as it was.
QList<QPolygonF> runsWithin(const QPolygonF& points, const QRectF& area);

} // namespace quimbel
