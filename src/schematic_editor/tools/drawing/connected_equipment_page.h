#pragma once

#include "core/editor/dialogs/text/text_dialog_addition.h"

namespace quimbel::zarvel {

class SchematicHost;

/// The page of the text dialog that names the equipment which the wire under a text reaches
/// through a terminal strip. It shows only for a text that is that field.
TextDialogAddition connectedEquipmentPage(SchematicHost& host, bool inFront = false);

} // namespace quimbel::zarvel
