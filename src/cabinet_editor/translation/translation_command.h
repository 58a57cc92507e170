#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The machine translation of a cabinet's texts.
void bindTranslationCommands(const Binder& bind);

} // namespace quimbel::mokran
