#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/text/compare.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {

namespace {
constexpr int invisibleColumn = 1;
constexpr int newTextColumn = 2;
} // namespace

TDlg20::TDlg20(QWidget* parent, TSymbole& symbol)
    : FormDialog(parent, "Dlg20", tr("Editer les textes du symbole")), symbol_(symbol)
{
    setHelpTopic("Dlg20_EditerTexteSymbole");
    mergeSort(symbol_.LTe, [](const TTexte& a, const TTexte& b) {
        return ComparerRepere(a.Text[0], b.Text[0]) < 0;
    });
    grid_ = form().add(new TCAOGrid({{tr("Ancien texte"), 200},
                                     {tr("Invis."), 48, TNatureCol::ncBool},
                                     {tr("Nouveau texte"), 200, TNatureCol::ncString_left, true}}),
                       "Grid");
    for (const TTexte& text : symbol_.LTe) {
        const int row = grid_->addRow({text.Text[0], {}, text.Text[0]});
        grid_->setChecked(row, invisibleColumn, text.IsInvisible());
    }

    const Form row = form().row();
    row.button("BtnAucun", tr("Aucun"), [this] { grid_->InitColonneBool(invisibleColumn, false); });
    row.button("BtnTous", tr("Tous"), [this] { grid_->InitColonneBool(invisibleColumn, true); });
    count_ = row.label().named("LabNb");
    row.stretch();
    row.button(
        "BtnCopier", tr("Copier vers un tableur"), [this] { grid_->CopierVersTableur(); },
        "edit-copy");
    // A placed symbol has no file of its own: the workbook goes to the public documents.
    row.button(
        "BtnXLS", tr("Sauver ( XLS )"), [this] { ExporterCAOGridTableur(*grid_, {}); },
        "document-save-as");
    connect(grid_, &QTableWidget::itemChanged, this, &TDlg20::showCount);
    showCount();
}

void TDlg20::showCount()
{
    count_->setText(
        QString("[ %1 / %2 ]").arg(grid_->NbChecked(invisibleColumn)).arg(grid_->rowCount()));
}

void TDlg20::apply()
{
    for (int row = 0; row < grid_->rowCount(); ++row) {
        symbol_.LTe[row].ModifierInvisible(grid_->isChecked(row, invisibleColumn));
        symbol_.LTe[row].Text[0] = grid_->text(row, newTextColumn);
    }
}

bool editSymbolTexts(QWidget* parent, TSymbole& symbol)
{
    if (!symbol.LTe.empty())
        return TDlg20(parent, symbol).run();
    AfficherMessage(tr("Ce symbole ne comporte aucun texte."), MessageKind::Information);
    return false;
}

} // namespace quimbel
