#include "core/editor/dialogs/table/table_grid_dialog.h"

#include "core/editor/dialogs/symbol/text_code_panel.h"
#include "core/editor/dialogs/table/table_editing_grid.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/line_format/forbidden_characters.h"
#include "core/foundation/line_format/syntax.h"
#include "core/foundation/text/number_text.h"

#include <QHeaderView>

namespace quimbel {

TDlg181::TDlg181(const EditorHost& host, TTableau table)
    : FormDialog(host.widget(), "Dlg181", tr("Editer un tableau")), table_(std::move(table)),
      grid_(new TableEditingGrid(table_))
{
    constexpr QSize gridSize(640, 360);
    grid_->setMinimumSize(gridSize);
    form().add(grid_, "NG");
    FieldCodePanel* code = form().add(new FieldCodePanel(host), "PanXLSInfo");
    code->analyse({}, nullptr);
    connect(grid_, &QTableWidget::itemChanged, code,
            [code](const QTableWidgetItem* item) { code->analyse(item->text(), nullptr); });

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
    const auto asText = form().check("CBTexte", tr("Formater les cellules ( Texte )"));
    addButton("BtnXLS", tr("Sauver ( XLS )"), [this, asText, file = host.document().FileName] {
        Workbook workbook;
        grid_->ExporterGrilleTableauDansFeuille(workbook, asText->isChecked());
        saveWorkbookBeside(this, workbook, file);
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
        const QString text = grid_->text(cell.Pos.Y, cell.Pos.X);
        if (TexteSansCaractereInterdit(text))
            continue;
        const QString position =
            QString("[%1,%2]").arg(NumeroEnLettres(cell.Pos.X + 1)).arg(cell.Pos.Y + 1);
        return refuse(TexteCaracteresInterditsCellule(text, position), grid_);
    }
    return true;
}

void TDlg181::apply()
{
    grid_->RemplirTableauDepuisGrille(table_);
    for (TCase& cell : table_.ListCase)
        cell.PositionnerTexte();
}

} // namespace quimbel
