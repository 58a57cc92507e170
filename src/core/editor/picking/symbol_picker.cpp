#include "core/editor/picking/symbol_picker.h"

#include "core/editor/host/symbol_host.h"
#include "core/foundation/geometry/distance.h"

namespace quimbel {

SymbolPicker::SymbolPicker(const SymbolHost& host, const PointerEvent& event,
                           std::optional<TPoint> at)
    : symbol_(host.symbol()), point_(at.value_or(event.fine))
{
}

Hit<TBroche> SymbolPicker::ChercherBroche() const
{
    for (int index = 0; index < int(symbol_.LBr.size()); ++index) {
        const TBroche& pin = symbol_.LBr[index];
        if (DistancePoints(point_, pin.Pos) < reach)
            return {&pin, TPositionSD::pDZone, index};
    }
    return {};
}

} // namespace quimbel
