#pragma once

#include "cabinet_editor/window/cabinet_host.h"

namespace quimbel::mokran {

/// Hangs a rail or a duct on the pointer by its top-left corner, and places a copy at each
/// press. The first copy keeps the label that the dialog gave it; the next ones are numbered
/// after the cabinet's count of their kind. `Object` is TRail or TGoulotte.
template <typename Object>
class RailDuctTool : public CabinetTool {
public:
    RailDuctTool(CabinetHost& host, Object model);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

private:
    void place(const PointerEvent& event);
    /// Snapped to half a millimetre while Shift is held.
    static TPoint cornerFor(const PointerEvent& event);

    Object ghost_;
    bool first_ = true; ///< The next copy keeps the dialog's label.
    bool seen_ = false;
};

} // namespace quimbel::mokran
