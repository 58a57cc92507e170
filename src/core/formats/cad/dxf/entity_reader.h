#pragma once

#include "core/formats/cad/dxf/record_reader.h"
#include "core/formats/cad/entities.h"

namespace quimbel::cad {

/// A POLYLINE comes without its vertices and an INSERT without its attributes, as those are
/// records of their own; an IMAGE has the handle of its definition as its link.
Entity readEntity(const Record& record);

/// Adds a VERTEX to the POLYLINE before it.
void readVertex(const Record& record, Polyline& polyline);

Color readColor(const Record& record);

} // namespace quimbel::cad
