#pragma once

#include "core/editor/host/dialog.h"
#include "core/model/document/reports/folio_list.h"

class QToolButton;

namespace quimbel {

class ReportLayoutPanel;
class SettingsFilesPage;

/// Lists the folios of the document as tables, on the visible folio or on new ones; or copies
/// the list, shows it for checking, or shows what it would give on a copy of the document.
class TDlg137 : public Dialog {
public:
    explicit TDlg137(EditorHost& host);

    /// Whether the last generation on the document succeeded.
    bool NouveauFolio() const { return NouveauFolio_; }

    /// Takes the settings of a ".zvdl" file.
    void OuvrirReglage(const QString& path);
    void SauverReglage(const QString& path);

private:
    struct ColumnRow {
        QCheckBox* present;
        QComboBox* content;
        QLineEdit* title;
        TSaisieNombre* width;
    };

    void addContentsPage(const Form& page);
    void addColumnRow(const Form& grid, int row);
    void addTitleBlockPage(const Form& page);
    void fillCombos(bool reset);
    void describeTitleBlockFolio();
    void chooseTitleBlockFolio();
    void updateEnabling();
    void updateWidthSum();

    FolioListSettings listSettings() const;
    bool validate() override;
    bool validateAll();
    /// Opens the journal's report and fills `T`.
    void fillReport(const FolioDocument& source);
    /// The report laid on `target`, the document or a copy of it.
    std::optional<int> generate(FolioDocument& target);
    void finishJournal();
    void apply(DocumentEdit& edit) override;
    void preview();
    void copyToClipboard();
    void check();
    void loadSettings(const DialogState& file);
    void saveSettings(DialogState& file);
    void saveState(DialogState& state) override;

    TTabString T;
    int FolioActifCart = 0;
    bool NouveauFolio_ = false;

    std::array<ColumnRow, 7> rows_{};
    QCheckBox* titles_;
    QLabel* widthSum_;
    QLabel* tooWide_;
    QLabel* titleBlockInfo_;
    QCheckBox* useTitleBlockFolio_;
    QLabel* folioName_;
    QLabel* folioTexts_;
    QCheckBox* reversed_;
    ReportLayoutPanel* layout_;
    SettingsFilesPage* settingsFiles_;
};

} // namespace quimbel
