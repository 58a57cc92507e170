#pragma once

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/drawing/two_click_tool.h"
#include "core/model/cabinet/reserved_zone.h"

namespace quimbel::mokran {

/// Frames a reserved zone from one corner to the other. A zone of no size is kept: it still
/// holds its text.
class ReservedZoneTool : public TwoClickTool<CabinetHost> {
public:
    explicit ReservedZoneTool(CabinetHost& host);

    MouseHelp help() const override;

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Zres; }
    bool finish() override;

    TZoneReserve Zres;
};

/// Where a new zone's text goes: inside its top-left corner, clear of a flat zone's line.
TPoint defaultZoneTextPosition(const TZoneReserve& zone);

} // namespace quimbel::mokran
