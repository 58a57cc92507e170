/*
 * Declares the function that binds the dimension command to its tool.
 */
#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

void bindDimensionCommands(const Binder& bind);

} // namespace quimbel::mokran
