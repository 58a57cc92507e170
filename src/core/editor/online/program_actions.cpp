/*
 * Fills in the about, video and options actions of a small program's window, each a callback that
 * does nothing until the window calls it.
 */
#include "core/editor/online/program_actions.h"

#include "core/editor/online/web_links.h"

namespace quimbel {

ProgramWindowActions programWindowActions(QWidget* window, const TSetTypeCAO& family,
                                          int videoTopic, int videoPart,
                                          std::function<void()> options)
{
    ProgramWindowActions actions;
    // `family` is copied because the callback runs after this function has returned; `window` is a
    // bare pointer and must still exist then.
    actions.about = [window, family] {
        TDlgInfo dialog(window, NomLogiciel(), VersionActive(), family);
        dialog.run();
    };
    actions.video = [videoTopic, videoPart] { OuvrirVideoTutoriel(videoTopic, videoPart); };
    actions.options = std::move(options);
    return actions;
}

} // namespace quimbel
