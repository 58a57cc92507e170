#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/drawing/two_click_tool.h"
#include "core/editor/tools/tool.h"

#include <optional>

namespace quimbel {

/// The box of the circle drawn from `first` to `pointer`: across it when they are nearly level or
/// upright, else from corner to corner.
Span circleBox(TPoint first, TPoint pointer);

/// Rectangles, lines and circles.
class DrawingTool : public TwoClickTool<EditorHost> {
public:
    DrawingTool(EditorHost& host, TDessinSansTexte kind);

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dst; }
    bool finish() override;

    TDessinDsT Dst;
};

/// Function blocks and arrows, whose text is asked for at the second click.
class CaptionedDrawingTool : public TwoClickTool<EditorHost> {
public:
    /// Says where the pointer is on something that such a drawing is meant for: a wire.
    using Support = std::function<bool(const PointerEvent&)>;

    /// What an editor calls the kind where its words differ from the schematic's.
    struct Naming {
        TMode mode;
        QString operation; ///< Of the undo step.
    };

    CaptionedDrawingTool(EditorHost& host, TDessinAvecTexte kind, Support isOnSupport = {},
                         std::optional<Naming> naming = {});

    void move(const PointerEvent& event) override;

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dat; }
    bool finish() override;

    TDessinDaT Dat;
    Support isOnSupport_;
    QString operation_;
};

/// Curves joined end to end.
class CurveTool : public TwoClickTool<EditorHost> {
public:
    explicit CurveTool(EditorHost& host) : TwoClickTool(host, TMode::mNewDCourbe) {}

private:
    void stretch(TPoint first, TPoint second) override;
    const TVisible& figure() const override { return Dcb; }
    bool finish() override;

    TDessinCourbe Dcb;
};

} // namespace quimbel
