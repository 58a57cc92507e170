#pragma once

#include "core/editor/dialogs/symbol_parts/pin_form.h"
#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/tool.h"
#include "symbol_editor/tools/pins/pin_template.h"

#include <functional>
#include <optional>

namespace quimbel::plenor {

struct PinRepeat;

/// Places copies of the window's template pin, one undo step each: the first keeps its number,
/// each later one takes the next. Any click but the left one alone turns the ghost.
class PinTool : public HostedTool<SymbolHost> {
public:
    /// `changes` go to the symbol's other pins with the first pin placed.
    PinTool(SymbolHost& host, PinTemplate& pins, PinRepeat& repeat,
            std::optional<PinWideChanges> changes = {});

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    bool isTaken(TPoint point) const;
    void place(TPoint point);

    PinTemplate& pins_;
    PinRepeat& repeat_;
    std::optional<PinWideChanges> changes_;
    bool shown_ = false; ///< The ghost shows from the first move.
};

/// How the pin dialog chooses the pin to place from the template: the pin, and what it gives to
/// the symbol's other pins; nothing when cancelled.
using AskPin = std::function<std::optional<PinWideChanges>(SymbolHost&, const TBroche& model)>;

/// The pin button: the template takes the number after the last one placed, the dialog edits
/// it, and on OK the pin tool starts.
void Btn_Broche(SymbolHost& host, PinRepeat& repeat, const AskPin& ask);

} // namespace quimbel::plenor
