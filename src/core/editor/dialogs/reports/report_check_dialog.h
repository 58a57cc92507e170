#pragma once

#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class EditorHost;
class TCAOGrid;
class TTabString;

/// Shows a report in a grid before it is laid on folios, beside the journal's counts, and saves
/// it as a workbook, to the clipboard or into a database table.
class TDlg155 : public FormDialog {
public:
    struct Request {
        QString caption;
        QString PanInfoHaut; ///< Says where the tables would go.
        bool AfficherBilan = true;
        QString NomTable;
        QString NomComplementMDB; ///< Goes into the name proposed for a new base.
    };

    TDlg155(QWidget* parent, const EditorHost& host, const TTabString& report,
            const Request& request);

private:
    void fillGrid();
    void saveWorkbook();
    void exportToDatabase();
    void saveState(DialogState& state) override;

    const EditorHost& host_;
    const TTabString& report_;
    Request request_;
    TCAOGrid* grid_;
    QCheckBox* textCells_;
};

} // namespace quimbel
