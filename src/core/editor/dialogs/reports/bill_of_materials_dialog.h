#pragma once

#include "core/editor/dialogs/reports/generator_dialog.h"
#include "core/model/document/reports/bill_of_materials.h"
#include "core/model/schematic/reports/report_sort.h"

#include <memory>

class QRadioButton;

namespace quimbel {

class FolioScope;
class PositionComposition;
class ProductBase;
class ProductBasePage;

/// Lists the symbols of a document, or the products they name, as tables: on the visible folio
/// or on new ones, to the clipboard, to the check window, or on a copy for a preview.
class TDlg138 : public GeneratorDialog {
public:
    /// `linkedText` gives the text that a link to a workbook shows; empty keeps the links.
    TDlg138(EditorHost& host, std::function<QString(const QString&)> linkedText = {});
    ~TDlg138() override;

    void OuvrirReglage(const QString& path);
    void SauverReglage(const QString& path);

private:
    struct AdvancedFilter {
        QCheckBox* used;
        QLineEdit* text;
    };

    void addIgnoredPage(const Form& page);
    void addFilterPage(const Form& page);
    void addProductPage(const Form& page);
    void fillLists(bool reset);
    void updateCaption();
    void checkProducts();
    void saveAndClose();

    TModeGroupement grouping() const;
    BillOfMaterialsFilter filter() const;
    BillOfMaterialsSettings settings() const;
    QString scopeCaption() const;

    bool validate() override;
    bool confirmGeneration() override;
    /// Opens the product base when a choice needs it; false, having said why, when it cannot.
    bool connectProducts();
    const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) override;
    QString checkInfo() const override;
    void journalProductBase() const;
    void loadSettings(const DialogState& file) override;
    void done(int result) override;

    TTabStringZV T;
    std::function<QString(const QString&)> linkedText_;
    std::unique_ptr<ProductBase> products_;
    QString caption_;

    ReportColumnsPage* columns_;
    FolioScope* scope_;
    std::vector<std::pair<QCheckBox*, bool BillOfMaterialsFilter::*>> ignored_;
    QCheckBox* mastersAndSlaves_;
    QRadioButton* bySymbol_;
    QRadioButton* byProduct_;
    PositionComposition* composition_;
    QLineEdit* provisional_;
    QRadioButton* advanced_;
    std::array<AdvancedFilter, 4> advancedFilters_{};
    ProductBasePage* productPage_;
    QWidget* productPageWidget_;
};

} // namespace quimbel
