#pragma once

#include "core/editor/dialogs/output/cad/cad_option_form.h"

namespace quimbel {

/// The cabinet editor's CAD export options: its layers, inclusions and groupings.
const CadOptionForm& cabinetCadOptionForm();

} // namespace quimbel
