#pragma once

#include "core/editor/bulk_edit/bulk_edit_grid.h"
#include "core/editor/bulk_edit/round_trip_files.h"
#include "core/editor/host/dialog.h"
#include "core/model/cable/cable_definition.h"
#include "core/model/object/folio_set.h"
#include "core/model/table/exchange/grouped_names.h"
#include "schematic_editor/window/schematic_host.h"

class QTextEdit;

namespace quimbel::zarvel {

/// Every cable definition of the chosen folios in one grid, to edit their designators, fields,
/// notations and first products at once; their list grouped by the designator or a field; and
/// their round trip through a spreadsheet. Everything works on the grid: OK writes it into the
/// cables in one undo step, and Annuler leaves them as they were.
class TDlg178 : public SchematicDialog {
public:
    explicit TDlg178(SchematicHost& host);

    BulkEditGrid<TDefCable>& grid() const { return *grid_; }

private:
    /// The six field names of the options.
    QStringList fieldNames() const;
    void addEditionPage();
    void addListPage();
    void addAdvancedPage();

    void showCables();
    void chooseFolios();
    void explainTitle(int column);
    void explainCell(int column);
    bool pressCell(int row, int column, Qt::MouseButton button);
    void chooseProduct(int row, int classColumn);
    void saveGrid();

    void fillList();
    QStringList listHead() const;
    void saveListAsWorkbook();

    RoundTripFiles roundTripFiles();
    void exportForRoundTrip();
    void importRoundTrip();

    void saveState(DialogState& state) override;
    bool validate() override;
    void apply(DocumentEdit& edit) override;
    QString editCaption() const override { return caption(); }

    TSetFolio SetFolio;
    QString InitialDirExportXLS;
    TListEnr LEnr;
    BulkEditGrid<TDefCable>* grid_;
    QLabel* count_;
    QLabel* explanation_;
    QCheckBox* gridAsText_;

    QComboBox* groupBy_;
    QCheckBox* tabs_;
    QCheckBox* letterBreaks_;
    QCheckBox* opensList_;
    QCheckBox* listAsText_;
    QTextEdit* list_;
    QStringList listLines_;

    QCheckBox* fieldsOnly_;
    QLabel* roundTripFile_;
    QCheckBox* opensRoundTrip_;
    QCheckBox* showJournal_;
};

void MenuEditerTousLesCables(SchematicHost& host);

} // namespace quimbel::zarvel
