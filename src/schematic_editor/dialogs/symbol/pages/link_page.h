/*
 * Declares the page that proposes a link, checks it, previews it and writes it. The filters decide
 * what ListS holds, the selected rows and the role make up the proposal, and Liaison_Valide tells
 * preview and applyToSchema whether to act on it.
 */
#pragma once

#include "schematic_editor/dialogs/symbol/symbol_page.h"

namespace quimbel::zarvel {

/// Makes the symbol the master of others, or the slave of one.
class LinkPage : public SchematicSymbolPage {
public:
    LinkPage(SchematicSymbolForm& shared, const Form& page);

    ~LinkPage() override;

    void follow() override;
    void preview(TSymbole& symbol) const override;
    void applyToSchema(TSchema& schema, TSymbole& symbol) override;

private:
    void addFolioFilters(const Form& row);
    void addKindFilters(const Form& row);
    void addProposal(const Form& page);
    QToolButton* addToggle(const Form& row, const QString& name, const QString& text,
                           const QString& tip, bool down = false);
    bool eventFilter(QObject* watched, QEvent* event) override;

    void filterByFolios(const TSetFolio& folios);
    void widenFolios(bool forward);
    bool isCandidate(const TSymbole& symbol) const;
    void RemplirListeLiaison();
    Selection<const TSymbole> selection() const;
    void copyFromSelection();

    void VerifierLiaison();
    void AfficherLiaison(const Selection<const TSymbole>& chosen);
    void showVerdict(const QString& text, Tone tone);
    void showEmptyVerdict();
    void takeRememberedRepresentation(TSymbole& symbol) const;
    // Shared by preview, on a scratch schema, and applyToSchema, on the real one, so both follow
    // the same steps.
    void link(TSchema& schema, TSymbole& symbol, const Selection<TSymbole>& others) const;

    // Pointers to the schema's symbols, in the order of the rows of list_; it has to be rebuilt
    // whenever the rows are.
    Selection<const TSymbole> ListS;
    TSetFolio SetFolio_Liaison;
    // How many folios after the active one the next "+" click reaches; CtrMoins does the same
    // before it.
    int CtrPlus = 1;
    int CtrMoins = 1;
    // True only after VerifierLiaison has accepted every selected symbol with the chosen role.
    bool Liaison_Valide = false;

    QWidget* filters_;
    QToolButton* byFolio_;
    QToolButton* byFolder_;
    QToolButton* byKind_;
    QToolButton* inNameOrder_;
    QToolButton* inFolioOrder_;
    QPushButton* forward_;
    QPushButton* backward_;
    std::vector<std::pair<TSpecialQH, QCheckBox*>> kinds_;
    QLineEdit* text_;
    QListWidget* list_;
    QLabel* count_;
    QLabel* role_;
    QRadioButton* asMaster_;
    QRadioButton* asSlave_;
    QLabel* master_;
    QLabel* slaves_;
    QLabel* verdict_;
};

} // namespace quimbel::zarvel
