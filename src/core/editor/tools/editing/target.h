#pragma once

#include "core/editor/picking/folio_picker.h"
#include "core/editor/tools/cursor.h"
#include "core/editor/tools/mouse_help.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The move, modify and delete tools are each an ordered list of handlers, one per kind of object.
// A handler looks under the pointer and changes nothing: it describes what it found, and what a
// press there would do.

namespace quimbel {

class Drag;
class PaintContext;

/// What a handler is given.
template <typename Host, typename Picker>
struct BasicPick {
    Host& host;
    const PointerEvent& event;
    const Picker& picker;

    bool isPress() const { return event.button != Qt::NoButton; }

    /// Lets the shared handlers stand in any editor's list.
    template <typename BaseHost, typename BasePicker>
    operator BasicPick<BaseHost, BasePicker>() const
    {
        return {host, event, picker};
    }
};

using Pick = BasicPick<EditorHost, FolioPicker>;

using Overlay = std::function<void(const PaintContext&)>;

template <typename Result>
struct BasicTarget {
    Cursor cursor = Cursor::Arrow;
    MouseHelp help;
    /// Runs on a press, while the pick is still alive: capture it and the hit by value.
    std::function<Result()> act;
    /// Painted while the pointer is on the object; it must hold no pointer into the document.
    Overlay overlay;
};

/// Of the modify and delete tools.
using Target = BasicTarget<void>;
/// Of the move tool. A press that starts no drag gives null.
using MoveTarget = BasicTarget<std::unique_ptr<Drag>>;

/// Shows a tool the first target under the pointer; false when there is none.
template <typename T>
using TargetFinder = std::function<bool(const PointerEvent&, const std::function<void(const T&)>&)>;

/// An editor's handlers for one tool, in the order in which they are tried.
template <typename Host, typename Picker, typename T>
struct Handlers {
    using EditorHostType = Host;
    using HostPick = BasicPick<Host, Picker>;
    using Handler = std::function<std::optional<T>(const HostPick&)>;

    static TargetFinder<T> inOrder(Host& host, std::vector<Handler> handlers)
    {
        return [&host, handlers](const PointerEvent& event, const auto& use) {
            const Picker picker(host, event);
            const HostPick pick{host, event, picker};
            for (const Handler& handler : handlers) {
                if (const std::optional<T> target = handler(pick)) {
                    use(*target);
                    return true;
                }
            }
            return false;
        };
    }

    /// Passed over by any press but that of the left button alone.
    static Handler leftOnly(Handler handler)
    {
        return when(handler, [](const HostPick& p) { return !p.isPress() || p.event.isLeft(); });
    }

    /// For a kind whose rank is not the same under a press and under a passing pointer.
    static Handler onPress(Handler handler)
    {
        return when(handler, [](const HostPick& pick) { return pick.isPress(); });
    }
    static Handler onHover(Handler handler)
    {
        return when(handler, [](const HostPick& pick) { return !pick.isPress(); });
    }

private:
    static Handler when(Handler handler, bool (*applies)(const HostPick&))
    {
        return [=](const HostPick& pick) { return applies(pick) ? handler(pick) : std::nullopt; };
    }
};

} // namespace quimbel
