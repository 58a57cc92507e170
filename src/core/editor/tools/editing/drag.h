#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/editing/target.h"

#include <QSet>

class QKeyEvent;

namespace quimbel {

/// One gesture of the move tool. Destroyed before it has committed, it puts everything back.
class Drag {
public:
    virtual ~Drag() = default;

    virtual void move(const PointerEvent& event) = 0;

    /// Both give true when the gesture is over.
    virtual bool release(const PointerEvent& event) = 0;
    virtual bool press(const PointerEvent&) { return false; }

    /// As a Tool's. The tool repaints the folio when the drag starts and when it ends.
    virtual bool key(const QKeyEvent&, const PointerEvent&) { return false; }
    virtual QSet<const TVisible*> lifted() const { return {}; }
    virtual void paintOverlay(const PaintContext&) const {}

    /// What stays on show after the drop, until the next press or change.
    virtual Overlay afterDrop() const { return {}; }
};

/// Changes the document's own objects as it goes, inside one edit, and ends on release. What it
/// lifts is drawn as a ghost.
class LiveDrag : public Drag {
public:
    /// Moves a last time, calls `drop`, and commits unless nothing changed. A drag that ends on a
    /// second click returns false here and calls `finish` from `press`.
    bool release(const PointerEvent& event) override;

    QSet<const TVisible*> lifted() const override { return lifted_; }
    void paintOverlay(const PaintContext& context) const override;

protected:
    LiveDrag(CanvasHost& host, const QString& operation) : edit_(host, operation) {}

    /// Takes an object off the folio's picture, and gives the right to change it.
    template <typename T>
    T& lift(const T& object)
    {
        lifted_.insert(&object);
        return edit_.change(object);
    }

    EditScope& edit() { return edit_; }

    /// Last changes before the commit.
    virtual void drop() {}
    /// Always true.
    bool finish();

private:
    Edit<CanvasHost> edit_;
    QSet<const TVisible*> lifted_;
};

/// Follows the pointer with an anchor that was not grabbed at its very point.
class AnchorGrip {
public:
    AnchorGrip(TPoint anchor, const PointerEvent& grab);

    /// Snapped, by half millimetres with Shift. It stays put until the pointer has really moved.
    TPoint follow(const PointerEvent& event);
    /// The same, along its row with Ctrl and along its column with Alt.
    TPoint followConstrained(const PointerEvent& event);

private:
    TPoint start_;
    QPointF grabbed_;
    bool moved_ = false;
};

/// Drags an object that hangs on one point; Ctrl and Alt keep it on its row or its column.
class AnchorDrag : public LiveDrag {
public:
    AnchorDrag(const Pick& pick, const QString& operation, const TCustomPF& object)
        : LiveDrag(pick.host, operation), object_(lift(object)), grip_(object.Pos, pick.event)
    {
    }

    void move(const PointerEvent& event) override { object_.Pos = grip_.followConstrained(event); }

private:
    TCustomPF& object_;
    AnchorGrip grip_;
};

} // namespace quimbel
