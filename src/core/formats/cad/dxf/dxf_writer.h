#pragma once

#include "core/formats/cad/cad_file.h"

namespace quimbel::cad {

/// R14 has one paper space: further layouts are written as blocks of their name.
QByteArray writeDxf(const Drawing& drawing, const DxfOptions& options);

} // namespace quimbel::cad
