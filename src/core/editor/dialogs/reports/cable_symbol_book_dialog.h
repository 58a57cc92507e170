#pragma once

#include "core/editor/dialogs/reports/generator_dialog.h"
#include "core/model/cable/reports/cable_symbol_book.h"
#include "core/model/schematic/reports/report_sort.h"

#include <memory>

namespace quimbel {

class FolioScope;
class PositionComposition;
class ProductBase;

/// Lists the cable symbols of a document, or the products they name, as cable books: on the
/// visible folio or on new ones, to the clipboard, to the check window, or on a copy for a
/// preview. Columns may come from the product base when the program uses it.
class TDlg152 : public GeneratorDialog {
public:
    /// `linkedText` gives the text that a link to a workbook shows.
    TDlg152(EditorHost& host, std::function<QString(const QString&)> linkedText = {});
    ~TDlg152() override;

    void OuvrirReglage(const QString& path);
    void SauverReglage(const QString& path);

private:
    void addMiscPage(const Form& page);
    void fillLists(bool reset);
    void updateCaption();
    void checkProducts();

    bool productBase() const;
    CableSymbolBookFilter filter() const;
    CableSymbolBookSettings settings() const;
    QString scopeCaption() const;

    bool validate() override;
    bool canReport(TModeGeneration mode) override;
    bool confirmGeneration() override;
    /// Opens the product base when a choice needs it; false, having said why, when it cannot.
    bool connectProducts();
    const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) override;
    QString checkInfo() const override;
    void loadSettings(const DialogState& file) override;
    void done(int result) override;

    TTabStringZV T;
    std::function<QString(const QString&)> linkedText_;
    std::unique_ptr<ProductBase> products_;
    QString caption_;

    ReportColumnsPage* columns_;
    FolioScope* scope_;
    QCheckBox* cables_;
    QCheckBox* byName_;
    QLineEdit* nameStart_;
    QCheckBox* withoutProduct_;
    QCheckBox* withoutMaker_;
    QCheckBox* warnDuplicates_;
    QCheckBox* stopOnDuplicates_;
    PositionComposition* composition_;
    QLineEdit* provisional_;
};

} // namespace quimbel
