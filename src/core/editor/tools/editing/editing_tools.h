/*
 * Tools that act on the object under the pointer. What can be picked is settled by the
 * TargetFinder given at construction, so the tools share one base and differ in what a press leads
 * to. The modify and delete targets act wholly within the press and return nothing. A move target
 * may instead return a Drag, which MoveTool owns and which makes it busy until it is let go.
 */
#pragma once

#include "core/editor/tools/editing/drag.h"
#include "core/editor/tools/tool.h"

namespace quimbel {

/// Names what is under the pointer, and acts on it at a press.
template <typename T>
class PickingTool : public HostedTool<CanvasHost> {
public:
    Cursor cursor() const override { return idleCursor_; }
    void move(const PointerEvent& event) override;
    void leave() override;
    void paintOverlay(const PaintContext& context) const override;
    // The overlay was made for the document as it stood, so it is dropped rather than painted over
    // a changed one.
    void documentChanged() override { overlay_ = {}; }

protected:
    PickingTool(CanvasHost& host, TMode mode, Cursor idleCursor, TargetFinder<T> find);

    /// With nothing there, says so or opens the pop-up of commands.
    void pressTarget(const PointerEvent& event, const std::function<void(const T&)>& use);

private:
    void show(const T& target);

    Cursor idleCursor_;
    TargetFinder<T> find_;
    Overlay overlay_;
};

class MoveTool : public PickingTool<MoveTarget> {
public:
    MoveTool(CanvasHost& host, TargetFinder<MoveTarget> find);

    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    bool key(const QKeyEvent& key, const PointerEvent& pointer) override;
    void cancel() override;
    bool escape() override;
    bool isBusy() const override { return drag_ != nullptr; }
    QSet<const TVisible*> lifted() const override;
    void paintOverlay(const PaintContext& context) const override;
    void documentChanged() override;

private:
    void endDrag();

    // Null between drags; isBusy() is read straight from it, so it must be reset as soon as a drag
    // ends.
    std::unique_ptr<Drag> drag_;
    Overlay afterDrop_;
};

class ModifyTool : public PickingTool<Target> {
public:
    ModifyTool(CanvasHost& host, TargetFinder<Target> find);

    void press(const PointerEvent& event) override;
};

class DeleteTool : public PickingTool<Target> {
public:
    DeleteTool(CanvasHost& host, TargetFinder<Target> find);

    void press(const PointerEvent& event) override;
};

} // namespace quimbel
