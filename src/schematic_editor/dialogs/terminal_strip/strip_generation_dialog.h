/*
 * Holds the state of a dialog that generates terminal strips and connects its form to the
 * generators. Pointers to the controls are grouped in one plain struct per page, filled while the
 * pages are built, and values that need more than one control are members. settings() turns both
 * into the options that the checks, the generation and the preview work from. saveState() and
 * restoreValues() form a pair, as do saveSettings() and loadSettings() for settings files.
 */
#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/terminal_strip/generation/generation_outcome.h"
#include "core/model/terminal_strip/generation/generation_settings.h"
#include "core/model/terminal_strip/generation/settings_checks.h"
#include "schematic_editor/window/schematic_host.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace quimbel {
class FolioScope;
class LineStyleButton;
class SettingsFilesPage;
class TJppPageControl;
class TSaisieNombre;
class TSaisiePolice;
} // namespace quimbel

namespace quimbel::zarvel {

class CableSymbolsPage;
class WireSample;
class StripPreviewPanel;

/// "Générer un bornier": one strip described by hand, or every strip that the terminal symbols of
/// some folios name. OK generates, or simulates and reports; "Aperçu" shows the result on a copy.
class TDlg139 : public SchematicDialog {
public:
    // The host is used throughout the dialog's life for the document, options and viewport, so it
    // must outlive the dialog.
    explicit TDlg139(SchematicHost& host);

    /// The options as the controls now give them.
    StripGenerationSettings settings() const;
    // Meaningful after an accepted run. Before the first one it answers from a default outcome.
    bool NouveauFolio() const { return outcome_.NouveauFolio(); }

private:
    // The pointers do not own their controls, which belong to the widget tree. Choices that no
    // pointer here represents, such as the centre and the vertical orientation, are what
    // settings() assumes when the others are off.
    struct ManualPage {
        QRadioButton* visible;
        QRadioButton* chosen;
        QLabel* visibleLabel;
        QLabel* chosenLabel;
        QRadioButton* userOrigin;
        QRadioButton* topLeft;
        QRadioButton* horizontal;
        QLineEdit* name;
        TSaisieNombre* terminals;
        TSaisieNombre* levels;
        QLineEdit* firstNumber;
        TSaisieNombre* digits;
        QRadioButton* prefixed;
        QLineEdit* prefix;
    };
    // Extraction has two buttons here, listed and single; settings() takes neither being checked
    // as all strips.
    struct AutomaticPage {
        QRadioButton* visible;
        QRadioButton* chosen;
        QRadioButton* newFolios;
        QLabel* chosenLabel;
        QCheckBox* onePerFolio;
        QRadioButton* continueNumbers;
        QRadioButton* fromNumber;
        QRadioButton* userOrigin;
        QRadioButton* topLeft;
        QRadioButton* horizontal;
        QRadioButton* potential;
        QComboBox* separator;
        QRadioButton* listed;
        QRadioButton* single;
        QLineEdit* listedStrips;
        QLineEdit* singleStrip;
        TSaisieNombre* singleFirst;
        TSaisieNombre* singleLast;
        QCheckBox* reserve;
        QLabel* reserveNote;
    };
    // The lengths are read in hundredths. splitLimit is read by index, so the order of its entries
    // carries meaning.
    struct DimensionsPage {
        TSaisieNombre* headerH1;
        TSaisieNombre* headerH2;
        TSaisieNombre* headerV1;
        TSaisieNombre* headerV2;
        TSaisieNombre* terminalH1;
        TSaisieNombre* terminalV1;
        QCheckBox* split;
        QComboBox* splitLimit;
        TSaisieNombre* splitCount;
        TSaisieNombre* splitSpacing;
    };
    // The drawing and the position source are passed on as list indices, so reordering the entries
    // changes what is generated.
    struct AspectPage {
        QCheckBox* rounded;
        QCheckBox* screws;
        QCheckBox* ends;
        TSaisieNombre* endCount;
        TSaisieNombre* endLevels;
        QComboBox* endDrawing;
        TSaisiePolice* nameFont;
        TSaisiePolice* numberFont;
        QCheckBox* positions;
        TSaisiePolice* positionFont;
        QComboBox* positionSource;
        // The boxes stand in the order rFo, rHo, rVe, rPa, rCo, which readAspect() relies on.
        std::array<QCheckBox*, 5> format;
        QLabel* formatSample;
        LineStyleButton* headerLine;
        LineStyleButton* terminalLine;
    };
    // The captions of add, firstSide and secondSide are also data: linkCaptions() passes them to
    // the checks and the automatic generation.
    struct LinksPage {
        QCheckBox* add;
        TSaisieNombre* length;
        QCheckBox* firstSide;
        QCheckBox* secondSide;
        QRadioButton* cable;
        QRadioButton* conductor;
        QRadioButton* terminalNumber;
        QRadioButton* potentialNumber;
        QRadioButton* fieldText;
        QComboBox* nearestH;
        QComboBox* nearestV;
        QCheckBox* numberFirstSide;
        QCheckBox* numberSecondSide;
        QCheckBox* fieldFirstSide;
        QCheckBox* fieldSecondSide;
        QCheckBox* prefill;
        QCheckBox* filter;
        // Box number n sets field part number n of the link settings, so the two arrays must agree
        // in order.
        std::array<QCheckBox*, 4> parts;
        QComboBox* partSeparator;
        QLineEdit* accepted;
        QLineEdit* exceptions;
        QCheckBox* excludeUndefined;
        TSaisieNombre* textDistance;
        QCheckBox* aligned;
        QCheckBox* takeConnectedType;
        TSaisiePolice* font;
        WireSample* typeSample;
    };
    // deleteOld and renumber count only when they are both enabled and ticked, so disabling one is
    // enough to cancel it without losing the user's tick.
    struct ActionPage {
        QRadioButton* generate;
        QRadioButton* simulate;
        QCheckBox* deleteOld;
        QRadioButton* deleteAll;
        QRadioButton* deleteExtracted;
        QLabel* deletedStrips;
        QCheckBox* table;
        QCheckBox* tableFarEnds;
        QCheckBox* tablePotentials;
        QCheckBox* renumber;
        QRadioButton* alphabetical;
        QRadioButton* filterOrder;
        QCheckBox* detailed;
        QCheckBox* detailedCables;
    };

    void addManualPage(const Form& page);
    void addAutomaticPage(const Form& page);
    void addDimensionsPage(const Form& page);
    void addAspectPage(const Form& page);
    void addLinksPage(const Form& page);
    void addActionPage(const Form& page);
    void addFilterControls(const Form& group);

    void watchChanges();
    void onModeChanged();
    void updateEnabling();
    void updateLinkCaptions();
    void updateFolioLabels();
    void updateFormatSample();
    void updateTypeSample();
    void updateFieldExample();
    QLabel* ignoredInManual(const Form& page);
    void chooseFolio();
    void editNewFolios();
    void editLinkType();
    void refreshLineSamples();
    void openAssistant();
    void openFilterFile();
    void saveFilterFile();
    void resetDimensions();
    void resetAspect();

    // This and the four readers below only read controls and members. Each reader fills its own
    // part of the settings, on behalf of settings().
    LinkCaptions linkCaptions() const;
    void readDimensions(StripGenerationSettings& settings) const;
    void readAspect(StripGenerationSettings& settings) const;
    void readLinks(StripGenerationSettings& settings) const;
    void readActions(StripGenerationSettings& settings) const;

    bool validate() override;
    void apply(SchematicEdit& edit) override;
    void labelReportedChoices();
    void reportChoices() const;
    void announceManualLinkTexts() const;
    void finishJournal(const GenerationOutcome& outcome);
    void preview();
    void showTable(const TTabString& table);
    void loadSettings(const DialogState& file);
    void saveSettings(DialogState& file);
    void saveState(DialogState& state) override;
    // Unlike saveState(), this does not override anything: the constructor calls it itself, once
    // the controls exist.
    void restoreValues(const DialogState& state);

    // The braces set the pointers of these structs to null. settings() dereferences them without a
    // test, so it must not run until the pages are built.
    ManualPage manual_{};
    AutomaticPage automatic_{};
    DimensionsPage dimensions_{};
    AspectPage aspect_{};
    LinksPage links_{};
    ActionPage action_{};
    TJppPageControl* tree_ = nullptr;
    FolioScope* scope_ = nullptr;
    SettingsFilesPage* settingsFiles_ = nullptr;
    StripPreviewPanel* preview_ = nullptr;
    CableSymbolsPage* cableSymbols_ = nullptr;
    QCheckBox* showJournal_ = nullptr;
    QLabel* modeLabel_ = nullptr;
    QLabel* fieldExample_ = nullptr;
    std::vector<QLabel*> ignoredInManual_;

    // The members from here to filterFile_ are saved and restored by hand under keys of their own,
    // so a new one has to be added to both sides.
    TTraitStyle headerLine_;
    TTraitStyle terminalLine_;
    TCaracFil cableType_;
    TCaracFil conductorType_;
    TOptionNouveauFolio newFolios_;
    // An index from 0, checked against the number of folios when it is restored.
    int chosenFolio_ = 0;
    QString filterFile_;
    QLineEdit* lastFilterBox_ = nullptr;
    // Replaced by each run of apply(), a refused one included. The preview keeps its own outcome.
    GenerationOutcome outcome_;
    // Decides which half of the settings takes effect; checks, generation and preview see it
    // through the snapshot.
    bool automaticMode_ = false;
    // True until the constructor has restored the saved values, and again while a settings file is
    // being loaded.
    bool initialising_ = true;
};

/// "Bornier...": after a generation that added folios, the last one shows.
void GenererBornier(SchematicHost& host);

} // namespace quimbel::zarvel
