/*
 * Edits the text that a symbol adds for the simulator, together with a table of parameters that
 * each stand for a part of it. The constructor copies the text and fills the table from the
 * symbol, and only apply writes them back. In between, validate checks for forbidden characters
 * and for parts that the text does not contain.
 */
#include "symbol_editor/dialogs/data/simulation_dialog.h"

#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/line_format/syntax.h"
#include "core/widgets/controls/forbidden_characters.h"
#include "core/widgets/form/form.h"
#include "core/widgets/grid/grid.h"

namespace quimbel::plenor {

namespace {
// Follows the order in which the constructor declares the grid's columns; validate and apply read
// the cells by these values, so both must change together.
enum SorvigColumn { sorvigNumberColumn, sorvigChaineColumn, sorvigNameColumn, sorvigValueColumn };
}

TDlg13::TDlg13(SymbolHost& host)
    : BasicDialog(host, "Dlg13", tr("Paramètres Sorvig")), chaine_(host.symbol().ChaineSorvig)
{
    setHelpTopic("Dlg13_ParamSorvig");
    form().heading(tr("Paramètres pour le simulateur Sorvig"));
    chaineEditor_ = form().text("Edit1", tr("Chaine à ajouter")).bind(chaine_);

    const Form list = addGroup(tr("Liste des paramètres"));
    using enum TNatureCol;
    grid_ = list.add(new TCAOGrid({{tr("N°"), 30, ncString_center},
                                   {tr("Chaîne"), 90, ncString_left, true},
                                   {tr("Nom"), 271, ncString_left, true},
                                   {tr("Valeur"), 90, ncString_left, true}}),
                     "CAOGrid");
    const Form buttons = list.row();
    buttons.iconButton("SB1", "list-add", tr("Ajouter"), [this] { addRow(); });
    buttons.iconButton("SB2", "list-remove", tr("Supprimer"), [this] { removeLastRow(); });
    buttons.stretch();
    addButton("SBXLS", tr("Sauver ( XLS )"), [this] {
        ExporterCAOGridTableur(*grid_, this->host().symbol().Divers.Fichier.Fichier);
    });
    rememberState();

    for (int row = 0; const TSorvig& parameter : host.symbol().LWi)
        grid_->addRow({QString::number(++row), parameter.Chaine, parameter.Nom, parameter.Valeur});
    followRows();
}

void TDlg13::addRow()
{
    // With three rows the new one is numbered 4. Since only the last row can be removed, the
    // numbers stay continuous.
    grid_->addRow({QString::number(grid_->rowCount() + 1)});
    followRows();
}

void TDlg13::removeLastRow()
{
    if (grid_->rowCount() > 0)
        grid_->removeRow(grid_->rowCount() - 1);
    followRows();
}

void TDlg13::followRows()
{
    // Depends on the row count, so it has to be called after each change to it, as the constructor
    // and both buttons do.
    grid_->setEditTriggers(grid_->rowCount() > 0 ? QAbstractItemView::AllEditTriggers
                                                 : QAbstractItemView::NoEditTriggers);
}

bool TDlg13::validate()
{
    // Brings chaine_ up to date with the editor before it is checked here and written by apply.
    store();
    if (const QString fault = forbiddenCharacterFault(chaine_); !fault.isEmpty())
        return refuse(fault + "\r\r( " + tr("Texte concerné") + ": \"" + chaine_ + "\" )",
                      chaineEditor_);
    if (!GrilleSansCaractereInterdit(grid_))
        return false;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QString part = grid_->text(row, sorvigChaineColumn);
        // The case counts: the text "R=10 C=5" accepts the part "R=10" but refuses "r=10". An
        // empty part passes, because apply drops its row.
        if (!part.isEmpty() && !chaine_.contains(part, Qt::CaseSensitive))
            return refuse(tr("Un paramètre est défini dans la liste des paramètres, \r"
                             "mais est absent dans la chaîne à ajouter.\r\r"
                             "Paramètre concerné: ") +
                              part,
                          grid_);
    }
    return true;
}

void TDlg13::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    symbol.ChaineSorvig = chaine_;
    // The list is rebuilt in the order of the grid, so removed rows disappear. A name or value
    // typed in a row without a part is lost.
    symbol.LWi.clear();
    for (int row = 0; row < grid_->rowCount(); ++row) {
        // A parameter stands for a part of the text: without one it means nothing.
        if (!grid_->text(row, sorvigChaineColumn).isEmpty())
            symbol.LWi.push_back({.Chaine = grid_->text(row, sorvigChaineColumn),
                                  .Nom = grid_->text(row, sorvigNameColumn),
                                  .Valeur = grid_->text(row, sorvigValueColumn)});
    }
}

} // namespace quimbel::plenor
