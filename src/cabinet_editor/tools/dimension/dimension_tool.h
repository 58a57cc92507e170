#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/drawing/two_click_tool.h"
#include "core/model/drawing/captioned_drawing.h"

namespace quimbel::mokran {

/// Dimensions with attachment lines: begun with the left button, a level one; with the right
/// button, an upright one. The pointer's side of the measured line says where the attachment
/// lines go. The text gives the length at the folio's scale.
class DimensionTool : public TwoClickTool<CabinetHost> {
public:
    explicit DimensionTool(CabinetHost& host);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dat; }
    bool finish() override;

    TDessinDaT Dat;
    bool upright_ = false;
};

} // namespace quimbel::mokran
