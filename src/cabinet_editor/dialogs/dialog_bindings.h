#pragma once

#include "cabinet_editor/commands/bindings.h"

namespace quimbel::mokran {

/// The folio, page, frame, font, texts and symbol-definition dialogs of the cabinet's menus.
void bindFolioAndTextDialogs(const Binder& bind);

} // namespace quimbel::mokran
