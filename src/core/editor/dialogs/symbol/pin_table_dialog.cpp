#include "core/editor/dialogs/symbol/pin_table_dialog.h"

#include "core/model/symbol/parts/pin_list.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {

namespace {
enum PinColumn { pinTitleColumn, pinNumberColumn, pinNameColumn, pinPriorityColumn };
constexpr int pinsByNumber = 1;
constexpr int pinsByName = 2;
} // namespace

TDlg128::TDlg128(QWidget* parent, TListBro& pins)
    : FormDialog(parent, "Dlg128", tr("Numéro & Nom des broches")), result_(pins), pins_(pins)
{
    setHelpTopic("Dlg128_NumeroNomBroche");
    using enum TNatureCol;
    grid_ = form().add(new TCAOGrid({{tr("Numéro + Nom"), 130},
                                     {tr("Numéro"), 80, ncString_center, true},
                                     {tr("Nom"), 150, ncString_left, true},
                                     {tr("Priorité"), 80, ncString_center, true}}),
                       "CAOGrid");
    const Form order = form().row(tr("Ordre ( Tri )"));
    order.button("BitBtn4", tr("Trier par numéro"), [this] { sortBy(pinsByNumber); });
    order.button("BitBtn5", tr("Trier par nom"), [this] { sortBy(pinsByName); });
    order.stretch();

    TrierSelonOrdre(pins_, pinsByNumber);
    RemplirGrille();
}

void TDlg128::RemplirGrille()
{
    grid_->setRowCount(0);
    for (const TBroche& pin : pins_)
        grid_->addRow(
            {pin.Num + " - " + pin.Nom, pin.Num, pin.Nom, pin.IsPrioritaire() ? "O" : "N"});
}

void TDlg128::readGrid()
{
    for (int row = 0; TBroche & pin : pins_) {
        pin.Num = grid_->text(row, pinNumberColumn);
        pin.Nom = grid_->text(row, pinNameColumn);
        const QString priority = grid_->text(row++, pinPriorityColumn).toUpper();
        if (priority == "O" || priority == "N")
            pin.TypeP = priority == "O" ? TTypeBrocheP::prPrioritaire : TTypeBrocheP::prNone;
    }
}

void TDlg128::sortBy(int key)
{
    readGrid();
    TrierSelonOrdre(pins_, key);
    RemplirGrille();
}

void TDlg128::apply()
{
    readGrid();
    result_ = pins_;
}

} // namespace quimbel
