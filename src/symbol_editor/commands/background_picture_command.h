#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// "Image d'arrière-plan...": the picture behind the window's symbol, which is no part of the
/// file. OK repaints and marks the symbol modified; Cancel puts the picture back as it was.
void MenuImageAP(TChild& window);

void bindBackgroundPictureCommand(const Binder& bind);

} // namespace quimbel::plenor
