#pragma once

#include "core/editor/dialogs/reports/generator_dialog.h"

namespace quimbel {

class TCAOGrid;

/// Edits the revisions of the document in a grid, and lays them out as a table: OK writes the
/// grid, "Générer le tableau" writes it and lays the table, in one undo step.
class TDlg130 : public GeneratorDialog {
public:
    explicit TDlg130(EditorHost& host);

    /// Whether "Actualiser maintenant" changed the document.
    bool FichierSale() const { return FichierSale_; }

private:
    void addListPage(const Form& page);
    void addOptions(const Form& page);
    void fillGrid();
    void addRevision();
    void removeLast();
    void removeSelected();
    void renumber();
    void copyGrid();
    void saveGrid();
    void refreshDates();
    bool letters() const;

    bool validate() override;
    bool writesChoices() const override { return true; }
    void writeChoices(FolioDocument& target) override;
    bool generatesOnOk() const override { return false; }
    const TTabString& fillReport(const FolioDocument& source, TModeGeneration mode) override;

    TTabString T;
    bool FichierSale_ = false;
    TCAOGrid* grid_;
    ReportColumnsPage* columns_;
    QCheckBox* letters_;
};

} // namespace quimbel
