/*
 * Edits all folios in one grid whose row index is the folio index, so no row carries a separate
 * key. The constructor fills the grid from the document; the buttons and the context menu then
 * change only cell text. validate() looks for empty numbers in that text, and apply() copies it
 * row by row into the document under edit. Cells are addressed through the Column enumerators,
 * which therefore have to follow the order in which addGrid() declares the columns.
 */
#include "core/editor/dialogs/folio/rename_folios_dialog.h"

#include "core/editor/dialogs/folio/numbering_badge.h"
#include "core/editor/hints/picture_hint.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/position_text.h"
#include "core/widgets/grid/grid.h"

#include <QHelpEvent>
#include <QMenu>

namespace quimbel {

TDlg101::TDlg101(EditorHost& host) : Dialog(host, "Dlg101", tr("Renommer les folios"))
{
    setHelpTopic("Dlg101_RenommerFolio");
    const Form summary = form().row();
    summary.label(document().folios().TexteNombreFolio(2), Tone::muted).named("LabNb");
    summary.stretch();
    addNumberingBadge(summary, document());
    addGrid();

    addButton("BitBtn4", tr("Numéro = Ordre"), [this] { takeNumbersFrom(rank, tr("Ordre")); });
    addButton("BitBtn5", tr("Numéro = Nom"), [this] { takeNumbersFrom(name, tr("Nom")); });
    addButton("SBXLS", tr("Sauver ( XLS )"),
              [this] { ExporterCAOGridTableur(*grid_, document().FileName); });
    rememberState({.controls = false, .placement = true});
}

void TDlg101::addGrid()
{
    using enum TNatureCol;
    const bool ownNumbers =
        document().settings().GestionNumeroFolio != TGestionNumeroFolio::gnfOrdre;
    // The order must stay that of the Column enumerators: a column inserted here without its
    // enumerator would make apply() store the wrong texts.
    grid_ = new TCAOGrid({{tr(" Ordre"), 40, ncString_center},
                          {tr("   Ancien: Numéro - Nom"), 200},
                          {tr(" Numéro"), 60, ncString_center, ownNumbers},
                          {tr("Nom"), 180, ncString_left, true},
                          {tr("Dessiné par"), 138, ncString_left, true},
                          {tr("Vérifié par"), 138, ncString_left, true},
                          {tr("Approuvé par"), 138, ncString_left, true}});
    form().add(grid_, "SG");
    for (int index = 0; index < document().folioCount(); ++index) {
        const TFolio& folio = document().folio(index);
        const TInfoRevision& names = folio.InfoRevision;
        // The second cell joins the old number and name, so number "12" and name "Pompe" give "12
        // - Pompe". It keeps identifying the folio while the other cells change.
        grid_->addRow({TexteDeuxChiffres(index + 1), folio.Numero + " - " + folio.Nom, folio.Numero,
                       folio.Nom, names.DessinerPar, names.VerifierPar, names.ApprouverPar});
    }
    grid_->setCurrentCell(document().activeFolio(), name);
    // Tool tip events reach the viewport and not the grid itself, which is why eventFilter()
    // compares against the viewport.
    grid_->viewport()->installEventFilter(this);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, &TDlg101::showMenu);
}

void TDlg101::showMenu(QPoint point)
{
    QMenu menu(this);
    const auto add = [&](const QString& what, std::optional<Column> target) {
        // The target is captured by value because it is a parameter of this lambda, gone by the
        // time the action is triggered.
        menu.addAction(tr("%1: Copier sur tous les folios").arg(what), this,
                       [this, target] { copyToAllFolios(target); });
    };
    for (const Column column : {drawnBy, checkedBy, approvedBy})
        add(grid_->GetColonne(column).title, column);
    menu.addSeparator();
    add(tr("Des. Ver. App. par"), {});
    // A scroll area reports the menu position in viewport coordinates, hence the mapping through
    // the viewport.
    menu.exec(grid_->viewport()->mapToGlobal(point));
}

/// The selected cell goes down one column; with no target, each name of its row down its own.
void TDlg101::copyToAllFolios(std::optional<Column> target)
{
    const int row = grid_->currentRow();
    // Only the three revision columns, 4 to 6, can be a source; rank, former, number and name are
    // refused.
    if (grid_->currentColumn() < drawnBy) {
        AfficherMessage(tr("Cette case n'est pas valide pour cette opération."));
    } else if (target) {
        // Source and target columns may differ: with the current cell in drawnBy of row 2 and
        // checkedBy as target, the drawnBy text of row 2 fills the whole checkedBy column.
        fillColumn(*target, grid_->text(row, grid_->currentColumn()));
    } else {
        for (const Column column : {drawnBy, checkedBy, approvedBy})
            fillColumn(column, grid_->text(row, column));
    }
}

void TDlg101::fillColumn(int column, const QString& text)
{
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setText(row, column, text);
}

void TDlg101::takeNumbersFrom(Column source, const QString& title)
{
    // Asked first because every number in the grid is overwritten, including those just typed.
    if (!confirm(tr("Les numéros vont prendre la valeur\rde la colonne %1.\r\rPoursuivre  ?")
                     .arg(title)))
        return;
    for (int row = 0; row < grid_->rowCount(); ++row)
        grid_->setText(row, number, grid_->text(row, source));
}

bool TDlg101::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip && watched == grid_->viewport()) {
        const QModelIndex cell = grid_->indexAt(static_cast<QHelpEvent*>(event)->pos());
        // Columns 0 and 1 show the folio hint, and its result becomes that of the filter. The
        // other columns fall through to the base class.
        if (cell.column() <= former)
            return showFolioHint(*grid_->viewport(), grid_->visualRect(cell), host(), cell.row());
    }
    return Dialog::eventFilter(watched, event);
}

bool TDlg101::validate()
{
    // An empty number is accepted unless the document uses gnfNumero.
    if (document().settings().GestionNumeroFolio != TGestionNumeroFolio::gnfNumero)
        return true;
    QString unnumbered;
    // All the rows are gathered before refusing, so one message names every folio to correct.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        if (grid_->text(row, number).isEmpty())
            unnumbered += " - " + grid_->text(row, rank) + ": " + grid_->text(row, former) + '\r';
    }
    return unnumbered.isEmpty() ||
           refuse(tr("Il faut obligatoirement un numéro pour chaque folio.\r\r"
                     "Liste des folios avec un numéro vide: \r") +
                  unnumbered);
}

void TDlg101::apply(DocumentEdit& edit)
{
    // Relies on the document still having its folios in the order in which the rows were added.
    for (int row = 0; row < grid_->rowCount(); ++row) {
        TFolio& folio = edit.document().folio(row);
        folio.Numero = grid_->text(row, number);
        folio.Nom = grid_->text(row, name);
        // Filled by position: drawn, checked, approved, as in the structure.
        folio.InfoRevision = {grid_->text(row, drawnBy), grid_->text(row, checkedBy),
                              grid_->text(row, approvedBy)};
    }
    // Called once after the loop, when all folios hold their new numbers and names.
    ActualiserPositionObjet(edit.document());
}

} // namespace quimbel
