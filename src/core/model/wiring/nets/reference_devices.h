#pragma once

// Each side of an origin/destination reference names the device that the net reaches beyond the
// other side.

#include "core/foundation/style/color.h"

namespace quimbel {

class NetSearch;
class TRenvoiFolio;
class TSchema;

/// Refreshes the automatic device names of a reference, which need not be in the schematic yet.
/// `fromSide1` looks for the origin, shown by side 2; `fromSide2` for the destination.
void ChercherReseau_TenantAboutissant(const TSchema& schema, const NetSearch& nets,
                                      TRenvoiFolio& reference, bool fromSide1 = true,
                                      bool fromSide2 = true);

/// The same for every origin/destination reference.
void refreshReferenceDevices(TSchema& schema, bool linkByNumber);

struct ReferenceRefresh {
    bool ForcerTypeEnTA = false; ///< First turns the standard references into such ones,
    TColor colour = {};          ///< in this colour.
    bool QueActualisable = false;
    bool linkByNumber = false;
};

/// The same as a command, with the texts before and after in the journal.
void ModifierRenvoiFolio_TA(TSchema& schema, const ReferenceRefresh& refresh);

} // namespace quimbel
