/*
 * Declares the conversion of one DXF record into a Hatch.
 */
#pragma once

#include "core/formats/cad/dxf/record_reader.h"
#include "core/formats/cad/entities.h"

namespace quimbel::cad {

Hatch readHatch(const Record& record);

} // namespace quimbel::cad
