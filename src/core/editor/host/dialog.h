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
        : FormDialog(host.widget(), name, title), host_(host)
    {
    }

    Host& host() const { return host_; }
    const auto& document() const { return host_.document(); }

    /// An Error thrown here undoes what was written, and keeps the dialog open.
    virtual void apply(DocumentEdit& edit) = 0;

private:
    void commit(const std::function<void()>& storeControls) final
    {
        DocumentEdit edit(host_, windowTitle());
        storeControls();
        apply(edit);
        edit.commitIfChanged();
    }

    void apply() final {}

    Host& host_;
};

using Dialog = BasicDialog<EditorHost>;

} // namespace quimbel
