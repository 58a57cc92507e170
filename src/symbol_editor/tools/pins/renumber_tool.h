#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/picking/hit.h"
#include "core/editor/tools/tool.h"
#include "core/model/symbol/parts/pin.h"
#include "symbol_editor/window/detection.h"

#include <utility>

namespace quimbel::plenor {

/// Gives the pins clicked one after the other the numbers from a start: the left button counts
/// up, any other counts down; a right click where no pin is starts again. The numbers given
/// in one use of the tool are one undo step.
class RenumberTool : public HostedTool<SymbolHost> {
public:
    RenumberTool(SymbolHost& host, const TDetection& filter, int start);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;

    int nextNumber() const { return NbActuel; }

private:
    Hit<TBroche> pinAt(const PointerEvent& event) const;
    void renumber(int index);

    const TDetection& filter_;
    int NbDepart;
    int NbActuel;
    std::pair<qint64, int> step_{-1, -1}; ///< The undo step of the last number given.
};

} // namespace quimbel::plenor
