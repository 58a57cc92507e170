#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/terminal_strip/editor/strip_operations.h"
#include "schematic_editor/window/schematic_host.h"

class QListWidget;

namespace quimbel {
class TCAOGrid;
}

namespace quimbel::zarvel {

/// "Modifier un bornier": edits one strip of the document. OK applies the tabs "Paramètre",
/// "Dimension" and "Aspect" in one edit; the button of the tab "Avancé" runs one operation at once,
/// as an edit of its own, and closes the dialog.
class TDlg140 : public SchematicDialog {
public:
    /// `advancedFirst` opens on the tab "Avancé", as a right click does.
    TDlg140(SchematicHost& host, const TBornier& strip, bool advancedFirst = false);

    /// What the controls of the first three tabs describe.
    StripParameters LireParametres() const;

private:
    struct Operation {
        StripOperation kind;
        QRadioButton* button = nullptr;
        std::vector<QWidget*> controls; ///< Enabled while it is chosen.
        bool takesDesignation = false;
        bool pair = false;
    };

    void addParameterPage();
    void addGrid(const Form& page);
    void addDimensionPage();
    void addAspectPage();
    void addAdvancedPage();
    void addOtherOperations(const Form& tabs);
    void addSwaps(const Form& tabs);
    void addDeletions(const Form& tabs);
    void addAdditions(const Form& tabs);
    void addInsertions(const Form& tabs);
    Operation& addOperation(const Form& form, const QString& name, const QString& caption,
                            StripOperation kind);
    QLabel* designationLabel(const Form& form, const QString& name, const QString& text);

    void ChargerBornier();
    void fillGrid();
    void refreshFormatSample();
    void ListerSymbolesBornes();
    void EffacerPositions();

    QString LigneListe(const TEnrBorne& record, int level, int line) const;
    void AfficherListes();
    void ActualiserAvance();
    void designate(int line);
    void moveToFuture(bool all);
    void moveToCurrent(bool all);
    const Operation* chosenOperation() const;
    OperationRequest request(const Operation& operation) const;
    void JournalChoixAvance(const Operation& operation) const;
    void SBOpClick();
    void runReport(const QString& caption);
    void FermerEtRafraichir();

    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void JournalChoixParametre();

    const TBornier& B;
    TListEnrBorne records_;    ///< Read when the dialog opened; the lists show them.
    std::vector<int> current_; ///< Terminal indices of "Ordre actuel",
    std::vector<int> future_;  ///< and of "Ordre futur".
    TTraitStyle headerLine_;
    TTraitStyle terminalLine_;
    bool Must_Generer = false;
    bool pairState_ = true;  ///< The next pick of a swap is its first.
    bool rangeState_ = true; ///< The same for the run of terminals to delete.

    QLineEdit* name_ = nullptr;
    QCheckBox* renameSymbols_ = nullptr;
    QRadioButton* horizontal_ = nullptr;
    QRadioButton* vertical_ = nullptr;
    TCAOGrid* grid_ = nullptr;
    QCheckBox* recomputePositions_ = nullptr;
    QLabel* recomputeReminder_ = nullptr;

    TSaisieNombre* headerH1_ = nullptr;
    TSaisieNombre* headerH2_ = nullptr;
    TSaisieNombre* headerV1_ = nullptr;
    TSaisieNombre* headerV2_ = nullptr;
    TSaisieNombre* terminalH1_ = nullptr;
    TSaisieNombre* terminalV1_ = nullptr;
    QCheckBox* splitAllowed_ = nullptr;
    QComboBox* splitLimit_ = nullptr;
    TSaisieNombre* splitCount_ = nullptr;
    TSaisieNombre* splitSpacing_ = nullptr;

    QPushButton* headerLineButton_ = nullptr;
    QPushButton* terminalLineButton_ = nullptr;
    QCheckBox* screwsVisible_ = nullptr;
    QCheckBox* roundedFrame_ = nullptr;
    QCheckBox* showNumbers_ = nullptr;
    QCheckBox* showPositions_ = nullptr;
    std::array<QCheckBox*, 5> formatBoxes_{};
    QLabel* formatSample_ = nullptr;
    TSaisiePolice* nameFont_ = nullptr;
    TSaisiePolice* numberFont_ = nullptr;
    TSaisiePolice* positionFont_ = nullptr;
    QCheckBox* showJournal_ = nullptr;

    QWidget* advancedPage_ = nullptr;
    QListWidget* currentList_ = nullptr;
    QListWidget* futureList_ = nullptr;
    std::vector<QWidget*> futureControls_;
    std::vector<Operation> operations_;
    std::map<StripOperation, std::vector<QLabel*>> designationLabels_;
    std::map<StripOperation, int> firstOf_;
    std::map<StripOperation, int> secondOf_;
    QLineEdit* newNumber_ = nullptr;
    QCheckBox* swapSymbols_ = nullptr;
    QCheckBox* removeLinks_ = nullptr;
    QCheckBox* removeSymbols_ = nullptr;
    TSaisieNombre* addedLevels_ = nullptr;
    TSaisieNombre* appendedCount_ = nullptr;
    TSaisieNombre* appendedLevels_ = nullptr;
    QCheckBox* addLinks_ = nullptr;
    TSaisieNombre* insertPosition_ = nullptr;
    TSaisieNombre* insertedLevels_ = nullptr;
    TSaisieNombre* insertedCount_ = nullptr;
    TSaisieNombre* insertTerminalPosition_ = nullptr;
    TSaisieNombre* insertedTerminalLevels_ = nullptr;
    QLineEdit* insertBase_ = nullptr;
    QCheckBox* insertLinks_ = nullptr;
    QPushButton* runOperation_ = nullptr;
    QCheckBox* recomputeAdvanced_ = nullptr;
    QLabel* advancedReminder_ = nullptr;
};

} // namespace quimbel::zarvel
