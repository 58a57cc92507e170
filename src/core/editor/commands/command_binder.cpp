/*
 * Adapts actions on a window to the argument-free functions that the command table stores, finding
 * the active window anew at each run so that one binding serves whichever document is in front.
 */
#include "core/editor/commands/command_binder.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/editor_window.h"

#include <QAction>
#include <QScopeGuard>

namespace quimbel {

void WindowCommandBinder::always(CommandTag tag, std::function<void()> run) const
{
    frame_.commands().bind(tag, std::move(run));
}

void WindowCommandBinder::onWindow(CommandTag tag, std::function<void(EditorWindow&)> run,
                                   CommandTable::Condition available) const
{
    frame_.commands().bind(
        tag, [&frame = frame_, run] { run(*frame.activeWindow()); },
        [&frame = frame_, available] {
            // The window test comes first, so a caller's own condition is asked only while a
            // document is open.
            return frame.activeWindow() && (!available || available());
        });
}

void WindowCommandBinder::onHost(CommandTag tag, std::function<void(CanvasHost&)> run,
                                 CommandTable::Condition available) const
{
    const auto runOnIdleWindow = [&commands = frame_.commands(), tag, run](EditorWindow& window) {
        const QAction& button = commands.action(tag);
        // Qt flips a checkable action before it signals, so an unchecked button here was down
        // until this click: the user is leaving the tool.
        const bool released = button.isCheckable() && !button.isChecked();
        // A tool's dialog may be cancelled, which leaves the former tool in place.
        const auto showTool = qScopeGuard([&] { commands.showMode(window.tool().mode()); });
        if (window.history().isEditing())
            window.cancelGesture();
        if (released)
            window.selectTool(TMode::mNul);
        else
            run(window);
    };
    onWindow(tag, runOnIdleWindow, std::move(available));
}

} // namespace quimbel
