#pragma once

#include "symbol_editor/dialogs/data/symbol_data_dialog.h"

#include <functional>

namespace quimbel {
class TCAOGrid;
}

namespace quimbel::plenor {

/// "Références croisées": the slaves that a master expects, how it shows where they lie, and the
/// contacts that a slave brings. Everything is edited on the draft; OK rebuilds the symbol's
/// entries in one step, once every row has been checked.
class TDlg15 : public SymbolDataDialog {
public:
    using SymbolOpener = std::function<void(const QString& path)>;

    /// `openSymbol` shows a linked symbol in a window of its own.
    TDlg15(SymbolHost& host, SymbolOpener openSymbol);

private:
    void addLinkedPage(const Form& page);
    void addDisplayPage(const Form& page);
    void addContactPage(const Form& page);

    void RemplirGrille();
    void addLinkedSymbols();
    void removeLastRow();
    void followRows();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void chooseLinkedSymbol(int row);
    void openLinkedSymbol(int row);

    void addContact();
    void editContact();
    void removeContact();
    void showContacts();

    /// The entries that the grid asks for, or nothing, with a message, when a row is refused.
    std::optional<TListRefCroise> entriesOfGrid() const;

    void follow();
    bool validate() override;
    void write(TSymbole& symbol) const override;
    void saveState(DialogState& kept) override;

    SymbolOpener openSymbol_;
    QString OldPath;
    TListRefCroise entries_;
    TCAOGrid* grid_;
    QLabel* rowCount_;
    QLabel* sample_;
    QRadioButton* single_;
    QRadioButton* several_;
    QWidget* singleControls_;
    QWidget* severalControls_;
    QListWidget* contacts_;
    QWidget* contactEditing_;
};

} // namespace quimbel::plenor
