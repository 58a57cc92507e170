#pragma once

#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/program_window/program_window.h"
#include "project_printer/options/tessup_options.h"
#include "project_printer/output/sheet_style.h"
#include "project_printer/window/cad_tab.h"
#include "project_printer/window/document_tab.h"
#include "project_printer/window/merge_tab.h"
#include "project_printer/window/option_tab.h"
#include "project_printer/window/png_tab.h"
#include "project_printer/window/print_tab.h"
#include "project_printer/window/project_state.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace quimbel {
class TJppPageControl;
}

namespace quimbel::tessup {

class FolioHint;

/// Tessup's window: one project, its two documents, and the tabs that merge and change them.
class TChild : public ProgramWindow {
public:
    TChild();
    ~TChild() override;

    /// Shows the window, then the start dialog; the first time, the example project instead.
    void start();

    ProjectState& state() { return state_; }
    TOption& options() { return options_; }

    // The project, in project_life.cpp.
    void Nouveau();
    void Ouvrir();
    void Sauver();
    void SauverSous();
    /// Opens a project file; false when it is missing or damaged, and then nothing changed.
    bool OuvrirProjet(const QString& path);
    /// Asks to save a changed project; false when the user cancels.
    bool SaveProjectPrompt();
    /// Refuses, with a warning, a project that lacks one of its documents.
    bool ProjetValide() const;
    /// For tests that kill the program as it saves (see save_trace.h): opens the project, then
    /// saves it and its two documents as closing it with changed documents does. False when the
    /// project could not be opened or a file could not be written.
    bool saveTracedProject(const QString& path);

    // The folios of the merged order, in folio_actions.cpp.
    void SupprimerCartouches();
    void CopierCartouche();
    void ActualiserTextesChamps();
    void OuvrirFolioDansEditeur(TNatureFolio nature, int index);

    // The outputs of the merged order, in output_runs.cpp.
    void Imprimer();
    void GenererPDF();
    void GenererPNG();
    // The CAD files of the merged order, in cad_runs.cpp.
    void GenererCAD(CadRunFormat format, const QString& caption);
    void editCadOptions();

    // The shared dialogs on a document, in document_dialogs.cpp.
    void MiseEnPage(TNatureFolio nature);
    void EditerTextes(TNatureFolio nature);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showStartDialog();
    /// Where the tabs' boxes and choices are kept between runs.
    DialogState windowState() const;
    /// The picture that the start dialog shows of this project.
    void saveProjectPicture() const;
    void buildOperationsPage(const Form& page);
    void buildPrintPage(const Form& page);
    void buildProjectButtons();
    void buildPngPage(const Form& page);
    void buildCadPage(const Form& page);
    /// The folder of the document of that nature, with its separator; empty while it is closed.
    QString documentFolder(TNatureFolio nature);
    /// The project is whole, the merged order holds folios and the user went on past the checks.
    bool outputReady(const QString& emptyMessage);
    /// The objects outside the merged folios, then their missing fonts; false when the user gave
    /// up.
    bool checkFolios();
    /// For "Imprimer différemment ", which is unticked when they cannot be read.
    void loadPrintedWires();
    void numberFieldsInMergedOrder();
    PrintStyle printStyleOf(TNatureFolio nature) const;
    /// The folio lists show the picture of the folio under the mouse.
    void watchFolioLists();
    void redrawAll();
    /// The options dialog on that page; on OK every preview is drawn again.
    void editOptions(int page);
    void refillTitleBlockChoice();
    void showPopup(TNatureFolio nature, int index, const QPoint& at);
    void setCaption();
    void closeProject();
    void openDocuments();
    void openDocument(DocumentTab& tab);
    void newProjectState();
    /// False, once the failure is shown, when the file could not be written.
    bool saveTo(const QString& path);
    /// Writes the open documents over their files; false, once the failure is shown, when one
    /// could not be written.
    bool saveDocuments();
    void finishOperation(ChangedFolios changed);
    /// Runs a dialog on the document of that nature, after the refusal when it is not read;
    /// a committed change marks the document changed here and redraws.
    void onDocument(TNatureFolio nature, const QString& refusal,
                    const std::function<void(EditorHost&)>& run);

    ProjectState state_;
    DatabaseResolver cabinetFields_; ///< The product base's values in the cabinet's previews.
    TOption options_;
    TJppPageControl* tabs_;
    std::unique_ptr<OptionTab> optionSch_;
    std::unique_ptr<OptionTab> optionArm_;
    std::unique_ptr<DocumentTab> schematic_;
    std::unique_ptr<DocumentTab> cabinet_;
    std::unique_ptr<MergeTab> merge_;
    std::unique_ptr<FolioHint> hint_;
    std::unique_ptr<PrintTab> print_;
    std::unique_ptr<PngTab> png_;
    std::unique_ptr<CadTab> cad_;
    PrintedWireTables wireTables_;
    QComboBox* titleBlockFolio_;
    QLabel* titleBlockSource_;
    QRadioButton* keepOriginals_;
    QRadioButton* saveAtOnce_;
    QRadioButton* offerAtClose_;
    QCheckBox* numberFolios_;
    QCheckBox* countFolios_;
    bool shownOnce_ = false;
    bool firstStart_ = false; ///< No options file yet: the example project opens.
};

} // namespace quimbel::tessup
