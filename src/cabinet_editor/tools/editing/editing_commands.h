#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// "Déplacer un objet" and "Supprimer un objet".
void bindEditingCommands(const Binder& bind);

} // namespace quimbel::mokran
