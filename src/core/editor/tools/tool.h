#pragma once

#include "core/editor/tools/cursor.h"
#include "core/editor/tools/mouse_help.h"
#include "core/editor/tools/pointer_event.h"
#include "core/editor/tools/tool_mode.h"

#include <QSet>

class QKeyEvent;

namespace quimbel {

class PaintContext;
class TVisible;

/// What the mouse does in a window. A tool holds the whole state of its gesture, so ending it is
/// destroying it; an Edit that it still holds is then rolled back.
class Tool {
public:
    explicit Tool(TMode mode) : mode_(mode) {}
    virtual ~Tool() = default;

    /// Says which button of the frame is down, and which commands the pop-up suggests.
    TMode mode() const { return mode_; }

    /// Shown when the tool starts.
    virtual MouseHelp help() const { return {}; }
    virtual Cursor cursor() const { return Cursor::Arrow; }

    virtual void press(const PointerEvent&) {}
    virtual void move(const PointerEvent&) {}
    virtual void release(const PointerEvent&) {}
    /// The pointer went out of the window: what it was over is no longer named.
    virtual void leave() {}

    /// Sees a key before the window does. True when it took it.
    virtual bool key(const QKeyEvent&, const PointerEvent&) { return false; }

    /// Drops the gesture under way and any Edit that it holds, as an undo is about to run.
    virtual void cancel() {}

    /// True when the tool dropped its gesture and stays; by default Escape ends the tool.
    virtual bool escape() { return false; }

    /// A gesture is under way: the folio cannot be changed.
    virtual bool isBusy() const { return false; }

    /// Objects that the folio leaves out, because the overlay shows them being dragged. Call the
    /// host's `Rafraichir` when they change; a drag then repaints nothing but the overlay.
    virtual QSet<const TVisible*> lifted() const { return {}; }

    /// Ghosts and rubber bands. The context's ink is the ghost's.
    virtual void paintOverlay(const PaintContext&) const {}

    /// The document was changed, perhaps by a command: drop pointers that outlive a gesture.
    virtual void documentChanged() {}

private:
    TMode mode_;
};

/// A tool that works through a host: EditorHost for any editor, or one program's own.
template <typename Host>
class HostedTool : public Tool {
protected:
    HostedTool(Host& host, TMode mode) : Tool(mode), host_(host) {}

    Host& host() const { return host_; }

private:
    Host& host_;
};

} // namespace quimbel
