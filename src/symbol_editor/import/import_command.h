#pragma once

#include "symbol_editor/commands/bindings.h"

namespace quimbel::plenor {

/// "Importer  [ DXF / DWG ]": a drawing chosen in the last import folder becomes a new symbol
/// window, named after it, when the import dialog ends with OK.
void bindImportCommand(const Binder& bind, TMDI& frame);

/// Runs the import dialog on that drawing and opens the window.
void importDrawing(TMDI& frame, const QString& path);

} // namespace quimbel::plenor
