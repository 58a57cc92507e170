#pragma once

#include "core/editor/commands/command_table.h"
#include "core/editor/tools/tool.h"
#include "core/editor/window/editor_window.h"

#include <memory>

namespace quimbel {

class EditorFrame;
class CanvasHost;
class EditorWindow;

/// Says what commands do. Those that need a document are disabled while none is open.
class WindowCommandBinder {
public:
    explicit WindowCommandBinder(EditorFrame& frame) : frame_(frame) {}

    /// Needs no document.
    void always(CommandTag tag, std::function<void()> run) const;

    /// Acts on the window itself, even in the middle of a gesture: views, undo, saving.
    void onWindow(CommandTag tag, std::function<void(EditorWindow&)> run,
                  CommandTable::Condition available = {}) const;

protected:
    /// Cancels any half-done edit first. Pressing the button of the present tool ends that tool.
    void onHost(CommandTag tag, std::function<void(CanvasHost&)> run,
                CommandTable::Condition available) const;

private:
    EditorFrame& frame_;
};

/// The same for a program whose windows are a `Window` and a `Host`.
template <typename Host, typename Window = EditorWindow>
class CommandBinder : public WindowCommandBinder {
public:
    using WindowCommandBinder::WindowCommandBinder;

    void onWindow(CommandTag tag, std::function<void(Window&)> run,
                  CommandTable::Condition available = {}) const
    {
        WindowCommandBinder::onWindow(
            tag, [run](EditorWindow& window) { run(static_cast<Window&>(window)); },
            std::move(available));
    }

    /// Also for a tool that opens a dialog first, and calls `setTool` after OK.
    void onDocument(CommandTag tag, std::function<void(Host&)> run,
                    CommandTable::Condition available = {}) const
    {
        onHost(
            tag, [run](CanvasHost& host) { run(dynamic_cast<Host&>(host)); }, std::move(available));
    }

    /// Starts `T(host, arguments...)`.
    template <std::derived_from<Tool> T>
    void tool(CommandTag tag, auto... arguments) const
    {
        onDocument(tag, [=](Host& host) { host.setTool(std::make_unique<T>(host, arguments...)); });
    }

    /// Runs the dialog `D(host, arguments...)`.
    template <typename D>
    void dialog(CommandTag tag, auto... arguments) const
    {
        onDocument(tag, [=](Host& host) { D(host, arguments...).exec(); });
    }
};

} // namespace quimbel
