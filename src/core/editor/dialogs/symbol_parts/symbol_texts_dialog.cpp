/*
 * Lists the texts of a symbol in a grid, where each can be reworded or made invisible, and writes
 * them back on OK. The work is done on a sorted copy whose positions match the grid rows, so the
 * symbol stays untouched until the dialog is accepted.
 */
#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/text/compare.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {

namespace {
constexpr int invisibleColumn = 1;
constexpr int newTextColumn = 2;
} // namespace

TDlg20::TDlg20(QWidget* parent, TSymbole& symbol, const SymbolTextsOptions& options)
    : FormDialog(parent, "Dlg20", options.caption), symbol_(symbol), sorted_(symbol.LTe)
{
    setHelpTopic(options.helpTopic);
    mergeSort(sorted_, [](const TTexte& a, const TTexte& b) {
        return ComparerRepere(a.Text[0], b.Text[0]) < 0;
    });
    grid_ = form().add(new TCAOGrid({{tr("Ancien texte"), 200},
                                     {tr("Invis."), 48, TNatureCol::ncBool},
                                     {tr("Nouveau texte"), 200, TNatureCol::ncString_left, true}}),
                       "Grid");
    // Row n stands for `sorted_[n]`, and `apply` writes back by that number, so rows must not be
    // moved or removed. The new text starts as the old one, so an untouched row keeps its wording.
    for (const TTexte& text : sorted_) {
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
    // The path is captured by value because `options` may be a temporary, as with the default
    // argument, that is gone when the button is clicked.
    row.button(
        "BtnXLS", tr("Sauver ( XLS )"),
        [this, path = options.documentPath] { ExporterCAOGridTableur(*grid_, path); },
        "document-save-as");
    // Connected once the grid is filled, so the count is not redone for each row added; the call
    // below shows the first count.
    connect(grid_, &QTableWidget::itemChanged, this, &TDlg20::showCount);
    showCount();
}

// Shows invisible texts against all texts: 3 ticked rows out of 12 give "[ 3 / 12 ]".
void TDlg20::showCount()
{
    count_->setText(
        QString("[ %1 / %2 ]").arg(grid_->NbChecked(invisibleColumn)).arg(grid_->rowCount()));
}

bool TDlg20::validate()
{
    return GrilleSansCaractereInterdit(grid_);
}

void TDlg20::apply()
{
    for (int row = 0; row < grid_->rowCount(); ++row) {
        sorted_[row].ModifierInvisible(grid_->isChecked(row, invisibleColumn));
        sorted_[row].Text[0] = grid_->text(row, newTextColumn);
    }
    // Replaces the whole list, in sorted order, so an index into `LTe` taken before this may no
    // longer point to the same text.
    symbol_.LTe = sorted_;
}

// A symbol without texts gets a message instead of an empty grid, and the result is then the same
// false as for a cancelled dialog.
bool editSymbolTexts(QWidget* parent, TSymbole& symbol, const SymbolTextsOptions& options)
{
    if (!symbol.LTe.empty())
        return TDlg20(parent, symbol, options).run();
    AfficherMessage(tr("Ce symbole ne comporte aucun texte."), MessageKind::Information);
    return false;
}

} // namespace quimbel
