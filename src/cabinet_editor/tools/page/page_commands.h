#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The commands on the whole cabinet or its active folio that need no tool: title block,
/// generation, mail, clipboard, search and replace, background picture and links.
void bindPageCommands(const Binder& bind);

} // namespace quimbel::mokran
