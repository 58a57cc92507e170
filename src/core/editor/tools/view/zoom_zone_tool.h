#pragma once

#include "core/editor/tools/tool.h"

#include <QRectF>

#include <optional>

namespace quimbel {

class CanvasHost;

/// How an editor's zoom rectangle reads the gesture.
struct ZoomZoneRule {
    /// A rectangle narrower than this, in millimetres, is a click.
    double clickMillimetres = 3;
    /// The rectangle takes the window's proportions whatever the options say.
    bool alwaysWindowShape = false;
    /// The rectangle's top-left corner goes to the window's top-left, rather than its middle to
    /// the window's middle; a click zooms around the clicked point either way.
    bool anchorTopLeft = false;
};

/// Zooms on a dragged rectangle, or by one step on a click.
class ZoomZoneTool : public HostedTool<CanvasHost> {
public:
    explicit ZoomZoneTool(CanvasHost& host, ZoomZoneRule rule = {})
        : HostedTool(host, TMode::mZoomZone), rule_(rule)
    {
    }

    MouseHelp help() const override;
    Cursor cursor() const override { return Cursor::ZOOM; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancel() override { zone_.reset(); }
    bool isBusy() const override { return zone_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

private:
    bool isClick(double millimetres) const;
    bool keepsWindowShape() const;
    void zoomOnClick(const QRectF& zone, const Viewport& view);
    void zoomOnZone(const QRectF& zone, const Viewport& view);

    ZoomZoneRule rule_;
    std::optional<QRectF> zone_; ///< In pixels, from the first corner to the pointer's.
};

} // namespace quimbel
