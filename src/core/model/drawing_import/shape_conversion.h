#pragma once

#include "core/formats/cad/entities.h"
#include "core/model/drawing/drawing.h"
#include "core/model/drawing_import/drawing_importer.h"
#include "core/model/drawing_import/point_converter.h"

#include <vector>

// Each gives the drawings of one entity on a folio; a point beyond a folio is OutOfRange.

namespace quimbel {

struct ShapeContext {
    const PointConverter& convert;
    EntityLook look;
    int folio = 0;
};

TDessinDsT lineDrawing(TPoint from, TPoint to, const ShapeContext& context, TStyloStyle style);
/// A circle or an arc, drawn as its outline in the colour of the entity.
TDessinDsT arcDrawing(TArc arc, const ShapeContext& context);

std::vector<TDessinDsT> convertLine(const cad::Line& line, const ShapeContext& context);
/// The edges of a solid, a trace or a face, closed, without the edges of no length.
std::vector<TDessinDsT> convertCorners(const QPolygonF& corners, const ShapeContext& context);
std::vector<TDessinDsT> convertCircle(const cad::Circle& circle, const ShapeContext& context);
std::vector<TDessinDsT> convertArc(const cad::Arc& arc, const ShapeContext& context);
/// One segment between each two points.
std::vector<TDessinDsT> convertPoints(const QPolygonF& points, const ShapeContext& context);
std::vector<TDessinDsT> convertPolyline(const cad::Polyline& polyline, const ShapeContext& context,
                                        bool simplifySmallBulges);

} // namespace quimbel
