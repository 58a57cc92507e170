#pragma once

#include <QString>

namespace quimbel {

class EditorFrame;
class RecentDocuments;

/// A document editor's title. Until a document is shown it invites a click on the start page to
/// open the latest file; then it names the active document, marked while unsaved.
class FrameTitle {
public:
    FrameTitle(EditorFrame& frame, const RecentDocuments& recent, QString program);

    bool invitesLatest() const { return invitesLatest_; }
    /// A document was shown, or the start page was clicked: the invitation is over.
    void endInvitation();
    void show() const;

private:
    EditorFrame& frame_;
    const RecentDocuments& recent_;
    QString program_;
    bool invitesLatest_;
};

} // namespace quimbel
