#pragma once

#include "core/editor/tools/tool.h"

#include <QPointF>

namespace quimbel::bravik {

class SchematicPreview;

/// Zooms on the rectangle dragged with the left button; a small one zooms in on its corner.
class ZoomZoneTool : public Tool {
public:
    explicit ZoomZoneTool(SchematicPreview& preview) : Tool(TMode::mZoomZone), preview_(preview) {}

    Cursor cursor() const override { return Cursor::ZOOM; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancel() override { dragging_ = false; }
    bool isBusy() const override { return dragging_; }
    void paintOverlay(const PaintContext& context) const override;

private:
    void zoomOn(QPointF corner, double zoom);

    SchematicPreview& preview_;
    bool dragging_ = false;
    QPointF from_;
    QPointF to_;
};

/// Moves the view with the left or the middle button.
class PanTool : public Tool {
public:
    explicit PanTool(SchematicPreview& preview) : Tool(TMode::mMain), preview_(preview) {}

    Cursor cursor() const override { return Cursor::MAIN; }
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent&) override { dragging_ = false; }
    void cancel() override { dragging_ = false; }

private:
    SchematicPreview& preview_;
    bool dragging_ = false;
    QPointF last_;
};

} // namespace quimbel::bravik
