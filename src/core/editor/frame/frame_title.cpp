/*
 * Chooses the frame's title from two states, the invitation to open the latest file and the name
 * of the active document. The invitation can only end, never come back; whoever ends it must call
 * show() for the title to change.
 */
#include "core/editor/frame/frame_title.h"

#include "core/editor/files/recent_documents.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/editor_window.h"

#include <QFileInfo>

namespace quimbel {

// With no recent file value(0) is an empty path, which does not exist, so no invitation is made
// and show() never asks an empty list for its front.
FrameTitle::FrameTitle(EditorFrame& frame, const RecentDocuments& recent, QString program)
    : frame_(frame), recent_(recent), program_(std::move(program)),
      invitesLatest_(QFileInfo::exists(recent.files().value(0)))
{
}

void FrameTitle::endInvitation()
{
    invitesLatest_ = false;
}

void FrameTitle::show() const
{
    const EditorWindow* window = frame_.activeWindow();
    if (invitesLatest_)
        frame_.setWindowTitle(
            EditorFrame::tr("Cliquer dans la fenêtre pour ouvrir le dernier fichier: ") +
            recent_.files().front());
    else
        frame_.setWindowTitle(window ? window->fileName() + "[*] - " + program_ : program_);
    // Comes after the title, because Qt puts its mark for unsaved changes where the title holds
    // "[*]".
    frame_.setWindowModified(window && window->isWindowModified());
}

} // namespace quimbel
