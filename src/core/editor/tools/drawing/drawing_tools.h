#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/tool.h"
#include "core/foundation/geometry/drawing_constraint.h"

namespace quimbel {

/// The box of the circle drawn from `first` to `pointer`: across it when they are nearly level or
/// upright, else from corner to corner.
Span circleBox(TPoint first, TPoint pointer);

/// Draws a figure from a first click to a second one. The right button drops it.
class TwoClickTool : public HostedTool<EditorHost> {
public:
    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override { first_.reset(); }
    bool isBusy() const override { return first_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

protected:
    using HostedTool::HostedTool;

    /// Gives the figure its shape.
    virtual void stretch(TPoint first, TPoint second) = 0;
    virtual const TVisible& figure() const = 0;
    /// True to go on with another figure from the second point.
    virtual bool finish() = 0;

private:
    std::optional<TPoint> first_;
    TPoint second_;
    DrawingConstraint constraint_;
};

/// Rectangles, lines and circles.
class DrawingTool : public TwoClickTool {
public:
    DrawingTool(EditorHost& host, TDessinSansTexte kind);

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dst; }
    bool finish() override;

    TDessinDsT Dst;
};

/// Function blocks and arrows, whose text is asked for at the second click.
class CaptionedDrawingTool : public TwoClickTool {
public:
    /// Says where the pointer is on something that such a drawing is meant for: a wire.
    using Support = std::function<bool(const PointerEvent&)>;

    CaptionedDrawingTool(EditorHost& host, TDessinAvecTexte kind, Support isOnSupport = {});

    void move(const PointerEvent& event) override;

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dat; }
    bool finish() override;

    TDessinDaT Dat;
    Support isOnSupport_;
};

/// Curves joined end to end.
class CurveTool : public TwoClickTool {
public:
    explicit CurveTool(EditorHost& host) : TwoClickTool(host, TMode::mNewDCourbe) {}

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dcb; }
    bool finish() override;

    TDessinCourbe Dcb;
};

} // namespace quimbel
