#pragma once

#include "core/editor/dialogs/symbol/symbol_subjects.h"
#include "core/editor/host/dialog.h"
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/text/translate.h"
#include "core/model/document/object_text.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/form/control_traits.h"

#include <QScopedValueRollback>

namespace quimbel {

/// Every property of one placed symbol: its pages in a tree with the previews under it, and the
/// subjects of those pages, which each change of a control refreshes. A program gives its pages,
/// its previews and where the dialog opens.
template <typename Host, typename Shared>
class PlacedSymbolDialog : public BasicDialog<Host> {
protected:
    PlacedSymbolDialog(Host& host, const TSymbole& symbol)
        : BasicDialog<Host>(host, "Dlg109", tr("Modifier un symbole")), shared_(host, *this, symbol)
    {
        this->setWindowTitle(this->windowTitle() + ": " +
                             TexteInfo_RefCroise(this->document(), symbol, 1));
        this->setHelpTopic("Dlg109_ModifierUnSymbole");
        shared_.refresh = [this] { ActualiserApercu(); };
    }

    /// Builds the pages and the previews, shows the symbol and opens on `field`; the program's
    /// constructor calls it.
    void build(int field, int pin)
    {
        pageTree_ = this->form().pageTree("JPP");
        // Under the list of pages, the previews leave the pages their width on a small screen.
        auto* previews = new QWidget;
        addPreviews(Form(previews));
        pageTree_->addBelowTree(previews);
        {
            const QScopedValueRollback building(refreshing_, true);
            addPages(pin);
        }
        onAnyChange(pageTree_, shared_.refresh);
        ActualiserApercu();
        focusOn(field);
    }

    template <typename Page>
    Page& add(auto&&... arguments)
    {
        return subjects_.add<Page>(shared_, arguments...);
    }

    virtual void addPreviews(const Form& column) = 0;
    virtual void addPages(int pin) = 0;
    virtual void focusOn(int field) = 0;
    /// False when the draft cannot be shown; the preview then says why.
    virtual bool previewable() const { return true; }

    void ActualiserApercu()
    {
        if (refreshing_ || shared_.detached)
            return;
        const QScopedValueRollback busy(refreshing_, true);
        this->store();
        subjects_.follow();
        this->store();
        if (!previewable())
            return;
        TSymbole shown = shared_.draft;
        subjects_.preview(shown);
        preview_->setSymbol(shown);
    }

    bool validate() override
    {
        ActualiserApercu();
        return subjects_.validate();
    }

    Shared shared_;
    SymbolSubjects subjects_;
    TJppPageControl* pageTree_ = nullptr;
    SymbolPreview* preview_ = nullptr;

private:
    bool refreshing_ = false;
};

} // namespace quimbel
