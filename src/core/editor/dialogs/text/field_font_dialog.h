#pragma once

#include "core/widgets/font/font_dialog.h"

#include <vector>

namespace quimbel {

class EditorHost;
class FolioScope;
class TSymbole;

/// Gives one font to one field of many symbols, chosen by folio and by name or file.
class TDlgPoliceZV : public TDlgPolice {
public:
    /// `field` counts from 1: the name, the value...
    TDlgPoliceZV(EditorHost& host, int field);

private:
    void addSymbolPage();
    QListWidget* addCheckList(const Form& column, QRadioButton* choice, int number);
    void fillLists();
    std::vector<const TSymbole*> chosenSymbols() const;

    bool validate() override;
    void apply() override;
    void saveState(DialogState& kept) override;

    EditorHost& host_;
    int IndexChamp;
    FolioScope* scope_;
    Form symbolPage_;
    Control<QRadioButton> byPrefix_, byName_, byFile_;
    Control<QLineEdit> prefix_;
    QListWidget* names_ = nullptr;
    QListWidget* files_ = nullptr;
    std::vector<const TSymbole*> named_; ///< One per row of `names_`.
};

} // namespace quimbel
