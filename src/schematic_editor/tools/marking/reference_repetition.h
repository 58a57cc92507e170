#pragma once

#include "core/model/schematic/schematic.h"

namespace quimbel::zarvel {

/// The wires on which a new folio reference is repeated.
struct ReferenceRepetition {
    bool onVerticals = false;   ///< Those that end beside its start,
    bool onHorizontals = false; ///< and those that end above or below it,
    int maxMillimetres = 0;     ///< no farther than this.
};

/// Copies the reference onto those wires, at both its sides; warns when their numbers differ.
void RepeterRenvoiFolio(TSchema& schema, const TRenvoiFolio& reference,
                        const ReferenceRepetition& repetition);

} // namespace quimbel::zarvel
