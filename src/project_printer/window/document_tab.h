#pragma once

#include "core/editor/panels/folio_preview_panel.h"
#include "project_printer/preview/tab_preview.h"
#include "project_printer/window/project_state.h"

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;

namespace quimbel::tessup {

/// What a document tab asks of the window.
struct DocumentTabHooks {
    std::function<PrintChoices()> choices; ///< Of the option tab of the same document.
    std::function<void()> listsChanged;    ///< The side list and the merged list to refill.
    std::function<void(const QPoint& at)> popup;
};

/// "Schéma KVS" or "Armoire MKVU": the document's file, its folios and the preview of one.
class DocumentTab {
public:
    DocumentTab(const Form& page, TNatureFolio nature, ProjectState& state, DocumentTabHooks hooks);

    TNatureFolio nature() const { return nature_; }
    QListWidget* folioList() const { return folios_; }
    int activeFolio() const { return FolioActif_; }

    /// Reads the file as the document of the tab; false, with no document open, when it is
    /// missing or cannot be read.
    bool load(const QString& path);
    /// The file dialog, then the load; the side list is rebuilt from the new document.
    void open();
    /// "Relire": the lists follow the file as it now is.
    void reread();
    /// After the project's documents were opened.
    void showLoaded();
    /// Shows the document's file as missing.
    void showMissing(const QString& path);
    /// Empties the tab, for a new project.
    void clear();
    void redraw();
    void showPageWarning(const PageCheck& check);
    /// The composition of the four boxes.
    TCompositionNomFolio composition() const;

private:
    void buildFilePanel(const Form& form);
    void buildFolioList(const Form& form);
    void fillFolioList();
    void displayBoxChanged(QCheckBox* box);
    void chooseFolio(int line);
    void showFile(const QString& path);

    TNatureFolio nature_;
    ProjectState& state_;
    DocumentTabHooks hooks_;
    int FolioActif_ = 0;

    QLabel* folder_;
    QLabel* fileName_;
    QLabel* count_;
    QListWidget* folios_;
    std::array<QCheckBox*, 4> display_;
    QLabel* folioLabel_;
    QLabel* warning_;
    QWidget* missing_;
    QLabel* missingLines_;
    FolioPreview* preview_;
};

} // namespace quimbel::tessup
