#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/symbol/operations/attribute_copy.h"

namespace quimbel {

class TargetSymbolsPanel;

/// Copies chosen attributes of one symbol, which need not be in the document, onto others.
class TDlg159 : public Dialog {
public:
    /// Given `copies`, OK hands it the chosen targets and attributes and leaves the document
    /// alone: for a dialog that works on copies of the symbols, such as a bulk edit.
    using CopyHandler =
        std::function<void(const Selection<const TSymbole>& targets, const AttributeChoice&)>;

    TDlg159(EditorHost& host, const TSymbole& source, CopyHandler copies = {});

private:
    void addFieldsPage(const QString& title, int firstField);
    void addMakerPage();
    void addProductsPage();
    void addCabinetPage();

    /// A box captioned with the source's value.
    Control<QCheckBox> offer(const Form& form, const QString& name, QString value, bool& chosen);
    /// "RAZ" and "Tous", for the boxes that lie in `scope`.
    void addTickingButtons(const Form& form, QWidget* scope, const QString& suffix);

    bool validate() override;
    void apply(DocumentEdit& edit) override;

    const TSymbole source_;
    CopyHandler copies_;
    AttributeChoice choice_;
    std::vector<QCheckBox*> boxes_;
    TargetSymbolsPanel* symbols_;
};

} // namespace quimbel
