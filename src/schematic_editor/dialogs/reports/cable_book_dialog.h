#pragma once

#include "core/editor/dialogs/reports/generator_dialog.h"
#include "core/model/cable/reports/cable_book.h"
#include "core/model/schematic/reports/report_sort.h"

#include <memory>

namespace quimbel {
class CableBase;
class CableBasePage;
class FolioScope;
class PositionComposition;
class TSchema;
} // namespace quimbel

namespace quimbel::zarvel {

/// Lists the cable definitions of a schematic, or the products they name, as cable books: on the
/// visible folio or on new ones, to the clipboard, to the check window, or on a copy for a
/// preview. Columns may come from the cable base, configured on its own pages.
class TDlg175 : public GeneratorDialog {
public:
    /// `fieldNames` are the names of a cable's six fields; `linkedText` gives the text that a
    /// link to a workbook shows.
    TDlg175(EditorHost& host, const std::array<QString, 6>& fieldNames,
            std::function<QString(const QString&)> linkedText = {});
    ~TDlg175() override;

    void OuvrirReglage(const QString& path);
    void SauverReglage(const QString& path);

private:
    void addContentsPage();
    void addMiscPage(const Form& page);
    void addBasePages();
    void fillLists(bool reset);
    void updateCaption();
    void checkProducts();
    void saveAndClose();

    const TSchema& schema() const;
    CableBaseColumns baseColumns() const;
    CableBookFilter filter() const;
    CableBookSettings settings() const;
    QString scopeCaption() const;

    bool validate() override;
    void journalChoices() override;
    bool canReport(TModeGeneration mode) override;
    bool confirmGeneration() override;
    /// Opens the cable base when it is in use; false, having said why, when it cannot be reached.
    bool connectCables();
    const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) override;
    QString checkInfo() const override;
    void journalCableBase() const;
    void loadSettings(const DialogState& file) override;
    void done(int result) override;

    TTabStringZV T;
    std::array<QString, 6> fieldNames_;
    std::function<QString(const QString&)> linkedText_;
    std::unique_ptr<CableBase> cables_;
    QString caption_;

    ReportColumnsPage* columns_;
    FolioScope* scope_;
    QCheckBox* definitions_;
    QCheckBox* byDesignator_;
    QLineEdit* designatorStart_;
    QCheckBox* withoutProduct_;
    QCheckBox* warnDuplicates_;
    QCheckBox* stopOnDuplicates_;
    QCheckBox* mergeCores_;
    PositionComposition* composition_;
    QLineEdit* provisional_;
    CableBasePage* basePage_;
    QWidget* basePageWidget_;
};

} // namespace quimbel::zarvel
