#pragma once

#include "core/output/cad/cad_options.h"

namespace quimbel {

/// The cabinet editor's defaults and keys of the CAD export options: the same section "DXF",
/// some keys of which name other layers than the schematic editor's.
const CadOptionTable& cabinetCadOptions();

} // namespace quimbel
