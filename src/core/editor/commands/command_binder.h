#pragma once

#include "core/editor/commands/command_table.h"
#include "core/editor/tools/tool.h"

#include <memory>

namespace quimbel {

class EditorFrame;
class EditorHost;
class FolioWindow;

/// Says what commands do. Those that need a document are disabled while none is open.
class FolioCommandBinder {
public:
    explicit FolioCommandBinder(EditorFrame& frame) : frame_(frame) {}

    /// Needs no document.
    void always(CommandTag tag, std::function<void()> run) const;

    /// Acts on the window itself, even in the middle of a gesture: views, undo, saving.
    void onWindow(CommandTag tag, std::function<void(FolioWindow&)> run,
                  CommandTable::Condition available = {}) const;

protected:
    /// Cancels any half-done edit first. Pressing the button of the present tool ends that tool.
    void onHost(CommandTag tag, std::function<void(EditorHost&)> run,
                CommandTable::Condition available) const;

private:
    EditorFrame& frame_;
};

/// The same for a program whose windows are a `Host`.
template <typename Host>
class CommandBinder : public FolioCommandBinder {
public:
    using FolioCommandBinder::FolioCommandBinder;

    /// Also for a tool that opens a dialog first, and calls `setTool` after OK.
    void onDocument(CommandTag tag, std::function<void(Host&)> run,
                    CommandTable::Condition available = {}) const
    {
        onHost(
            tag, [run](EditorHost& host) { run(dynamic_cast<Host&>(host)); }, std::move(available));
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
