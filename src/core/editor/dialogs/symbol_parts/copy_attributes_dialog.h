#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/symbol/operations/attribute_copy.h"

namespace quimbel {

class TargetSymbolsPanel;

/// Copies chosen attributes of one symbol, which need not be in the document, onto others.
class TDlg159 : public Dialog {
public:
    TDlg159(EditorHost& host, const TSymbole& source);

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
    AttributeChoice choice_;
    std::vector<QCheckBox*> boxes_;
    TargetSymbolsPanel* symbols_;
};

} // namespace quimbel
