#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// Fills the three palette bars with the buttons of the options, keeps them as the options say,
/// and binds the commands that show the second and third.
void addSymbolPalettes(const Binder& bind, TMDI& frame);

} // namespace quimbel::mokran
