#pragma once

#include "core/model/text/text.h"
#include "core/model/wiring/wire.h"

namespace quimbel {

/// Whether the text stands just above a horizontal segment, or just left of a vertical one.
inline bool TexteProche(const TFilBus& wire, const TTexte& text)
{
    constexpr int beyondTextHeight = 200;
    const int reach = checkedAdd(text.Police.Haut, beyondTextHeight);
    return text.Folio == wire.Folio &&
           (wire.PointAuDessus(text.Pos, reach) || wire.PointAGauche(text.Pos, reach));
}

} // namespace quimbel
