#pragma once

#include "core/foundation/style/wire_type.h"

namespace quimbel {

/// The options that complete the wires and the cable entries of older files.
struct OldLineDefaults {
    T30CaracFil wireTypes{};
    T30CaracFil cableTypes{};
    TColor entryColour = clBlack;
};

struct SchematicReadOptions {
    bool ShowWaitBar = false;
    bool LireUniquementFolio = false; ///< Only the version and the folios, as for a preview.
    OldLineDefaults defaults = {};
};

} // namespace quimbel
