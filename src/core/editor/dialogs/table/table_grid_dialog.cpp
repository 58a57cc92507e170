#include "core/editor/dialogs/table/table_grid_dialog.h"

#include "core/foundation/text/number_text.h"

#include <QHeaderView>
#include <QTableWidget>

namespace quimbel {

TDlg181::TDlg181(QWidget* parent, TTableau table)
    : FormDialog(parent, "Dlg181", tr("Editer un tableau")), table_(std::move(table)),
      grid_(new QTableWidget(table_.Ligne.Nombre, table_.Colonne.Nombre))
{
    constexpr QSize gridSize(640, 360);
    for (int column = 0; column < grid_->columnCount(); ++column)
        grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(NumeroEnLettres(column + 1)));
    for (const TCase& cell : table_.ListCase)
        grid_->setItem(cell.Pos.Y, cell.Pos.X, new QTableWidgetItem(cell.ZText.Line.value(0)));
    grid_->setMinimumSize(gridSize);
    form().add(grid_, "NG");

    const Form tools = form().row();
    tools.button("BtnGauche", tr("Gauche"), [this] { alignColumns(alignLeft, Qt::AlignLeft); })
        .tip(tr("Alignement gauche ( colonne entière )"));
    tools.button("BtnCentre", tr("Centré"), [this] { alignColumns(alignCentre, Qt::AlignHCenter); })
        .tip(tr("Alignement centré ( colonne entière )"));
    tools.button("BtnDroit", tr("Droit"), [this] { alignColumns(alignRight, Qt::AlignRight); })
        .tip(tr("Alignement droit ( colonne entière )"));
    const auto fit = tools.check("CBLargeur", tr("Largeur colonne Max"));
    fit.onChange([this, fit] {
        grid_->horizontalHeader()->setSectionResizeMode(
            fit->isChecked() ? QHeaderView::Stretch : QHeaderView::Interactive);
    });
    setHelpTopic("Dlg181_EditerTableau");
    rememberState({.placement = true});
}

void TDlg181::alignColumns(int alignH, Qt::Alignment shown)
{
    for (const QTableWidgetSelectionRange& range : grid_->selectedRanges()) {
        for (TCase& cell : table_.ListCase) {
            if (cell.Pos.X < range.leftColumn() || cell.Pos.X > range.rightColumn())
                continue;
            cell.ZText.AlignH = alignH;
            if (QTableWidgetItem* item = grid_->item(cell.Pos.Y, cell.Pos.X))
                item->setTextAlignment(shown | Qt::AlignVCenter);
        }
    }
}

bool TDlg181::validate()
{
    for (const TCase& cell : table_.ListCase) {
        const QString text = grid_->model()->index(cell.Pos.Y, cell.Pos.X).data().toString();
        if (std::ranges::any_of(text, [](QChar c) { return QStringView(u"¤·\n\r").contains(c); }))
            return refuse(tr("%1 [%2,%3]: Caractère interdit")
                              .arg(text, NumeroEnLettres(cell.Pos.X + 1))
                              .arg(cell.Pos.Y + 1),
                          grid_);
    }
    return true;
}

void TDlg181::apply()
{
    for (TCase& cell : table_.ListCase) {
        // The grid shows first lines only: an untouched cell keeps its others.
        const QString text = grid_->model()->index(cell.Pos.Y, cell.Pos.X).data().toString();
        if (text != cell.ZText.Line.value(0))
            cell.ZText.Line = text.isEmpty() ? QStringList() : QStringList{text};
        cell.PositionnerTexte();
    }
}

} // namespace quimbel
