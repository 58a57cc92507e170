#pragma once

#include "core/editor/dialogs/reports/generator_dialog.h"
#include "core/model/document/reports/folio_list.h"

namespace quimbel {

/// Lists the folios of the document as tables, on the visible folio or on new ones; or copies
/// the list, shows it for checking, or shows what it would give on a copy of the document.
class TDlg137 : public GeneratorDialog {
public:
    explicit TDlg137(EditorHost& host);

    /// Takes the settings of a ".zvdl" file.
    void OuvrirReglage(const QString& path);
    void SauverReglage(const QString& path);

private:
    void addTitleBlockPage(const Form& page);
    void fillCombos(bool reset);
    void describeTitleBlockFolio();
    void chooseTitleBlockFolio();

    FolioListSettings listSettings() const;
    bool validate() override;
    const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) override;
    void loadSettings(const DialogState& file) override;
    void saveSettings(DialogState& file) override;
    void saveState(DialogState& state) override;

    TTabString T;
    int FolioActifCart = 0;

    ReportColumnsPage* columns_;
    QLabel* titleBlockInfo_;
    QCheckBox* useTitleBlockFolio_;
    QLabel* folioName_;
    QLabel* folioTexts_;
    QCheckBox* reversed_;
};

} // namespace quimbel
