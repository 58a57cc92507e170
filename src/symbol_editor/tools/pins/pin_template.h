#pragma once

#include "core/editor/host/extension.h"
#include "core/model/symbol/parts/pin.h"

namespace quimbel::plenor {

/// What the pin tool keeps with a window between uses: the pin that it places and the number of
/// the last one placed, so that the next use proposes the one after it.
struct PinTemplate : Extension {
    /// The usual pin length, 2 mm.
    static constexpr int usualLength = 200;

    PinTemplate();

    TBroche B1;
    QString DernierNumero = "0";
    /// The next placement takes the next number; the first one keeps the dialog's.
    bool Incrementer = false;
};

} // namespace quimbel::plenor
