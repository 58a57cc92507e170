#pragma once

#include "core/model/symbol/parts/pin.h"
#include "core/widgets/dialog/form_dialog.h"

namespace quimbel {

class TCAOGrid;

/// The number, the name and the priority of every pin, in one grid.
class TDlg128 : public FormDialog {
public:
    /// The pins change on OK only.
    TDlg128(QWidget* parent, TListBro& pins);

private:
    void RemplirGrille();
    void readGrid();
    void sortBy(int key);
    void apply() override;

    TListBro& result_;
    TListBro pins_;
    TCAOGrid* grid_;
};

} // namespace quimbel
