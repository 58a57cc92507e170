#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

struct TOptionCNom;

/// How new symbols are named, with examples that follow the controls.
void addNamingOptions(const Form& group, TOptionCNom& naming);

} // namespace quimbel
