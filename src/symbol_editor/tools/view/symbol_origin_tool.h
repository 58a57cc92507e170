#pragma once

#include "core/editor/tools/tool.h"

namespace quimbel::plenor {

class TChild;

/// Places one of the symbol window's three reference points with the left button: the window's
/// reference origin (no undo step, it is not stored), the symbol's origin or the cross-reference
/// table (one undo step each). The other buttons place the other origin of the first two.
class SymbolOriginTool : public HostedTool<TChild> {
public:
    /// `mChangerOrigineR`, `mChangerOrigineS` or `mChangerOrigineT`.
    SymbolOriginTool(TChild& window, TMode mode);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
};

} // namespace quimbel::plenor
