#pragma once

#include "core/editor/bulk_edit/bulk_edit_grid.h"
#include "core/editor/bulk_edit/round_trip_files.h"
#include "core/editor/host/dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/model/object/folio_set.h"
#include "core/model/table/exchange/grouped_names.h"

class QTextEdit;

namespace quimbel {

/// Every symbol of the chosen folios in one grid, to edit their fields, prices, references and
/// cabinet views at once; their list grouped by a field; and their round trip through a
/// spreadsheet. Everything works on the grid: OK writes it into the symbols in one undo step, and
/// Annuler leaves them as they were.
class TDlg118 : public Dialog {
public:
    /// What a symbol's name shows where it links to a cell of a workbook; the name itself in a
    /// document without links.
    using LinkedText = std::function<QString(const QString&)>;

    explicit TDlg118(EditorHost& host, LinkedText linkedText = {});

    BulkEditGrid<TSymbole>& grid() const { return *grid_; }

private:
    void addEditionPage();
    void addListPage();
    void addExportPage();
    void addAdvancedPage();

    void showSymbols();
    void chooseFolios();
    void sortByColumn(int column);
    void explainTitle(int column);
    void explainCell(int column);
    bool pressCell(int row, int column, Qt::MouseButton button);
    void chooseProduct(int row, int classColumn);
    void chooseCabinetView(int row);
    void copyAttributesOf(int row);
    void saveGrid();

    void fillList();
    QStringList listHead() const;
    void saveListAsText(bool rich);
    void saveListAsWorkbook();
    void exportPins();

    RoundTripFiles roundTripFiles();
    void exportForRoundTrip();
    void importRoundTrip();

    int checkPrices();
    void saveState(DialogState& state) override;
    bool validate() override;
    void apply(DocumentEdit& edit) override;
    QString editCaption() const override { return caption(); }

    LinkedText linkedText_;
    TSetFolio SetFolio;
    int listPage_ = -1;
    QString InitialDirExportXLS;
    TListEnr LEnr;
    BulkEditGrid<TSymbole>* grid_;
    QLabel* count_;
    QLabel* explanation_;
    QCheckBox* gridAsText_;

    QComboBox* groupBy_;
    std::array<QCheckBox*, 4> ignored_{};
    QCheckBox* mastersWithSlaves_;
    QCheckBox* tabs_;
    QCheckBox* letterBreaks_;
    QCheckBox* opensList_;
    QCheckBox* listAsText_;
    QTextEdit* list_;
    QStringList listLines_;

    QCheckBox* keepLinks_;

    QCheckBox* fieldsOnly_;
    QLabel* roundTripFile_;
    QCheckBox* opensRoundTrip_;
    QCheckBox* showJournal_;
};

/// Refuses a document without symbols.
void MenuEditerTousLesSymboles(EditorHost& host, const TDlg118::LinkedText& linkedText = {});

} // namespace quimbel
