/*
 * Ties the save and close commands to the active window's saver, or to the frame for those that
 * concern all windows.
 */
#include "core/editor/files/file_commands.h"

#include "core/editor/commands/command_binder.h"
#include "core/editor/files/document_saver.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/editor_window.h"

namespace quimbel {

void bindSavingCommands(const WindowCommandBinder& bind, EditorFrame& frame,
                        const FileCommandTags& tags)
{
    // Looks the window up at each call, so the answer follows the active one; there must be one.
    const auto isUnsaved = [&frame] {
        return frame.activeWindow()->history().isModified() || frame.activeWindow()->isNewFile();
    };
    bind.onWindow(
        tags.save, [](EditorWindow& window) { window.saver().MenuFichierSauver(); }, isUnsaved);
    bind.onWindow(tags.saveAs,
                  [](EditorWindow& window) { window.saver().MenuFichierSauverSous(); });
    // A refusal or failure in one window does not stop the others, and unmodified documents are
    // saved too.
    bind.onWindow(tags.saveAll, [&frame](EditorWindow&) {
        for (EditorWindow* window : frame.windows())
            window->saver().MenuFichierSauver();
    });
    bind.onWindow(tags.close, [](EditorWindow& window) { window.parentWidget()->close(); });
    bind.onWindow(tags.closeAll, [&frame](EditorWindow&) { frame.closeAllWindows(); });
}

} // namespace quimbel
