#pragma once

#include "core/editor/host/editor_host.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

/// A dialog that changes a document. Until OK it works on copies; then `validate()` checks them
/// and `apply(edit)` writes them, as one undo step named for the dialog.
///
/// A dialog that only gathers settings, or only shows something, is a plain FormDialog.
template <typename Host>
class BasicDialog : public FormDialog {
protected:
    using DocumentEdit = Edit<Host>;

    BasicDialog(Host& host, const QString& name, const QString& title)
        : FormDialog(host.widget(), name, title), host_(host), caption_(title)
    {
    }

    Host& host() const { return host_; }
    const auto& document() const { return host_.document(); }

    /// An Error thrown here undoes what was written, and keeps the dialog open.
    virtual void apply(DocumentEdit& edit) = 0;

    /// Names the undo step and the journal page. A title that later shows what the dialog
    /// holds (a folio set, a symbol) can override this with the dialog's own caption.
    virtual QString editCaption() const { return windowTitle(); }

    /// The title the dialog was opened with, before anything was added to it.
    const QString& caption() const { return caption_; }

private:
    void commit(const std::function<void()>& storeControls) final
    {
        DocumentEdit edit(host_, editCaption());
        storeControls();
        apply(edit);
        edit.commitIfChanged();
    }

    void apply() final {}

    Host& host_;
    QString caption_;
};

using Dialog = BasicDialog<EditorHost>;

} // namespace quimbel
