#pragma once

#include "core/model/symbol/parts/pin.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class TCAOGrid;
struct Worksheet;

/// The number, the name and the priority of every pin, in one grid.
class TDlg128 : public FormDialog {
public:
    /// The pins change on OK only. An export is proposed under the name of the file.
    TDlg128(QWidget* parent, TListBro& pins, const QString& fileName);

private:
    void addAdvancedPage();
    void RemplirGrille();
    void readGrid();
    void sortBy(int key);
    void AfficherColonnes();
    void importWorkbook();
    /// Why the pins cannot be taken from that sheet; empty when they can.
    QString importFault(const Worksheet& sheet) const;
    void apply() override;
    void saveState(DialogState& kept) override;

    TListBro& result_;
    TListBro pins_;
    QString DossierXLS; ///< The last imported file.
    TCAOGrid* grid_;
    Control<TSaisieNombre> numberColumn_;
    Control<QLabel> numberColumnLabel_, nameColumnLabel_;
};

} // namespace quimbel
