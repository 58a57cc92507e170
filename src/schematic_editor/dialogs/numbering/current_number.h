#pragma once

#include "core/editor/host/extension.h"
#include "core/model/wiring/wire_number.h"
#include "schematic_editor/options/wiring_options.h"

namespace quimbel::zarvel {

class SchematicHost;

/// The looks of the next wire number of a window.
class CurrentNumber : public Extension {
public:
    /// Starts from the options, and from the font and the alignment last used in any window.
    explicit CurrentNumber(SchematicHost& host);

    /// The sides last chosen, unless those of the options have changed since.
    TPositionNumero Position() const;

    /// A number with these looks, its anchor brought onto the wire; it has no text yet.
    TNumero numberOn(const TFilBus& wire, TPoint point) const;

    /// The next ones will look like this one, also after a restart.
    void follow(const TNumero& placed, TPositionNumero position);

    TPolice Police;
    int AlignH = alignLeft;

private:
    const SchematicHost& host_;
    TPositionNumero chosen_;
    TPositionNumero ofOptions_;
};

CurrentNumber& Courant_Numero(SchematicHost& host);

/// The side of that wire among those of the set.
TSens sideOn(const TFilBus& wire, TPositionNumero position);

} // namespace quimbel::zarvel
