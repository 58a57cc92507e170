#pragma once

#include "core/editor/host/dialog.h"
#include "schematic_editor/dialogs/numbering/numbering_run.h"
#include "schematic_editor/window/schematic_host.h"

class QListWidget;

namespace quimbel {
class FolioScope;
}

namespace quimbel::zarvel {

class NumberSamples;
class WireSample;

/// Numbers the wires of the chosen folios, one number per potential, or removes or refreshes
/// their numbers. The questions all come before the change, which is one undo step; "Aperçu"
/// shows the same run on a copy.
class TDlg136 : public SchematicDialog {
public:
    explicit TDlg136(SchematicHost& host);

    /// Of the last run on the schematic.
    const Selection<TNumero>& LResultNewNumero() const { return outcome_.newNumbers; }
    const Wires& LResultErreurFil() const { return outcome_.faultyWires; }

private:
    void addMethodPage();
    void addMethods(const Form& column);
    void addComposedMethods(const Form& column);
    void addSamplesAndFont(const Form& row);
    void addFolioPage();
    void addPlacementPage();
    void addTypes(const Form& page);
    void addAdvancedPage();
    void addActions(const Form& page);
    void addPosition(const Form& page);

    void restoreOwnState();
    void saveState(DialogState& state) override;
    void editStyle();
    void chooseOtherType();
    void copyDefaultPosition();
    void moveSampleFolios(int step);
    void refresh();
    void updateEnabling();
    void updateActionCaptions();
    void showSamples();
    void showFolioSamples(TMethodeNum method);
    QString folioLabel(int folio) const;

    TMethodeNum MethodeNum() const;
    TOptionNum LireOptionsPlacement() const;
    NumberingChoice gather() const;
    /// The input check, shared by OK and "Aperçu".
    bool ControlerSaisie();
    void reportChoices();
    bool validate() override;
    void apply(DocumentEdit& edit) override;
    void preview();

    TStyleNum S;
    TCaracFil otherType_;
    int First = 0;
    int Next = 0;
    std::optional<NumberingPlan> plan_;
    NumberingOutcome outcome_;

    std::array<QRadioButton*, int(lastOf(TMethodeNum())) + 1> methods_{};
    QLineEdit* initialNumber_;
    QComboBox* separator_;
    QCheckBox* padded_;
    Control<TSaisieNombre> folioDigits_;
    Control<TSaisieNombre> numberDigits_;
    Control<TSaisieNombre> firstNumber_;
    Control<TSaisieNombre> increment_;
    QPushButton* editStyle_;
    QLabel* styleName_;
    NumberSamples* samples_;
    std::array<QLabel*, 3> sampleFolios_{};
    QWidget* folioButtons_;
    QLabel* folioMode_;
    TSaisiePolice* font_;
    QComboBox* alignment_;

    FolioScope* scope_;
    QCheckBox* isolate_;

    QRadioButton* onLongest_;
    QRadioButton* onTheLongest_;
    QRadioButton* onAll_;
    QRadioButton* onLong_;
    Control<TSaisieNombre> minimumLength_;
    QCheckBox* everyNet_;
    QCheckBox* everyFolio_;
    QRadioButton* single_;
    QRadioButton* several_;
    Control<TSaisieNombre> spacing_;
    QRadioButton* ignoreTypes_;
    QRadioButton* chosenTypes_;
    QListWidget* types_;
    QCheckBox* other_;
    QPushButton* chooseOther_;
    WireSample* otherSample_;
    QLabel* typeCount_;

    std::array<QRadioButton*, 5> actions_{};
    QCheckBox* extend_;
    QCheckBox* onOldNumbers_;
    QCheckBox* ignoreStrips_;
    QCheckBox* mergeWires_;
    QCheckBox* defaultPosition_;
    QRadioButton* left_;
    QRadioButton* right_;
    QRadioButton* vertical_;
    QRadioButton* above_;
    QRadioButton* below_;
    QRadioButton* horizontalFirst_;
    QCheckBox* showJournal_;
};

/// Opens the numbering dialog, and highlights the wires that got no good place.
void MenuNumeroterSchema(SchematicHost& host);

} // namespace quimbel::zarvel
