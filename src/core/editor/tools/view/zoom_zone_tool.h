#pragma once

#include "core/editor/tools/tool.h"

#include <QRectF>

#include <optional>

namespace quimbel {

class CanvasHost;

/// Zooms on a dragged rectangle, or by one step on a click.
class ZoomZoneTool : public HostedTool<CanvasHost> {
public:
    explicit ZoomZoneTool(CanvasHost& host) : HostedTool(host, TMode::mZoomZone) {}

    MouseHelp help() const override;
    Cursor cursor() const override { return Cursor::ZOOM; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancel() override { zone_.reset(); }
    bool isBusy() const override { return zone_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    std::optional<QRectF> zone_; ///< In pixels, from the first corner to the pointer's.
};

} // namespace quimbel
