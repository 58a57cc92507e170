#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The folio, page, frame, font and texts dialogs of the cabinet's menus.
void bindFolioAndTextDialogs(const Binder& bind);

} // namespace quimbel::mokran
