#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {
class EditorHost;
}

namespace quimbel::zarvel {

/// Adds the patch of one colour of the options, and the button that opens them. `changed` runs
/// once they are closed.
void addOptionsColour(const Form& row, const EditorHost& host, int colourRole, Callback changed);

} // namespace quimbel::zarvel
