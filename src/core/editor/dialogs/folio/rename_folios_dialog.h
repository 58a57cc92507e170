#pragma once

#include "core/editor/host/dialog.h"

namespace quimbel {

class TCAOGrid;

/// Edits the number, the name and the revision names of every folio in one grid.
class TDlg101 : public Dialog {
public:
    explicit TDlg101(EditorHost& host);

private:
    enum Column { rank, former, number, name, drawnBy, checkedBy, approvedBy };

    void addGrid();
    void showMenu(QPoint point);
    void copyToAllFolios(std::optional<Column> target);
    void takeNumbersFrom(Column source, const QString& title);
    void fillColumn(int column, const QString& text);

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool validate() override;
    void apply(DocumentEdit& edit) override;

    TCAOGrid* grid_;
};

} // namespace quimbel
