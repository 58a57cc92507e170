/*
 * Builds a new folio order by moving folio indexes between two columns. Each column pairs a list
 * widget with a vector of present indexes, and row n of the list stands for entry n of the vector.
 * Changes are made to the vectors, after which showColumns() rebuilds both lists. Every index sits
 * in exactly one column, so once the left one is empty, as validate() demands, the right one holds
 * the complete order that apply() hands over.
 */
#include "core/editor/dialogs/folio/sort_folios_dialog.h"

#include "core/editor/panels/folio_preview_panel.h"
#include "core/foundation/containers/merge_sort.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"

#include <QScrollBar>

namespace quimbel {

TDlg127::TDlg127(EditorHost& host) : Dialog(host, "Dlg127", tr("Classer les folios"))
{
    setHelpTopic("Dlg127_ClasserFolio");
    const Form columns = form().row();
    addColumn(columns.group(tr("Ordre actuel")), "LBAct", LAct);
    addButtons(columns.column());
    addColumn(columns.group(tr("Ordre futur")), "LBFut", LFut);
    preview_ = columns.group(tr("Aperçu")).add(new FolioPreview(host, {.minimumSize = {420, 320}}));

    for (int folio = 0; folio < document().folioCount(); ++folio)
        LAct.folios.push_back(folio);
    showColumns();
}

void TDlg127::addColumn(const Form& group, const QString& name, Column& column)
{
    column.list = group.list(name);
    column.list->setSelectionMode(QListWidget::ExtendedSelection);
    // Capturing the column by reference works because both columns are members of the dialog.
    connect(column.list, &QListWidget::itemSelectionChanged, this, [this, &column] {
        if (const int row = column.list->currentRow(); row >= 0)
            preview_->showFolio(column.folios.at(row));
    });
}

void TDlg127::addButtons(const Form& buttons)
{
    buttons.stretch();
    buttons.iconButton("BtnDroite", "go-next", tr("Déplacer à droite"),
                       [this] { transfer(LAct, LFut, false); });
    buttons.iconButton("BtnGauche", "go-previous", tr("Déplacer à gauche"),
                       [this] { transfer(LFut, LAct, false); });
    buttons.iconButton("BtnToutDroite", "go-last", tr("Déplacer tout à droite"),
                       [this] { transfer(LAct, LFut, true); });
    buttons.iconButton("BtnToutGauche", "go-first", tr("Déplacer tout à gauche"),
                       [this] { transfer(LFut, LAct, true); });
    buttons.iconButton("BtnTrier", "view-sort-ascending-name", tr("Trier par ordre alphabétique"),
                       [this] { sortByName(); });
    buttons.stretch();
}

void TDlg127::transfer(Column& from, Column& to, bool all)
{
    std::vector<int> staying;
    // The moved entries go to the end of the target in row order. With {0, 1, 2, 3} on the left,
    // rows 1 and 3 selected and {5} on the right, the right becomes {5, 1, 3} and {0, 2} stays.
    for (int row = 0; row < from.list->count(); ++row)
        (all || from.list->item(row)->isSelected() ? to.folios : staying)
            .push_back(from.folios[row]);
    from.folios = std::move(staying);
    // The left column is put back in document order, so a returned folio regains its place. The
    // right one is not sorted, since its order is the result.
    std::ranges::sort(LAct.folios);
    showColumns();
}

void TDlg127::sortByName()
{
    // Sorts the indexes by the names they refer to, in the order of the user's locale and without
    // regard to case. Folios still on the left are untouched.
    mergeSort(LFut.folios, [this](int a, int b) {
        return QString::localeAwareCompare(document().folio(a).Nom.toLower(),
                                           document().folio(b).Nom.toLower()) < 0;
    });
    showColumns();
}

void TDlg127::showColumns()
{
    for (const Column* column : {&LAct, &LFut}) {
        // Clearing a list can change its selection, and the handler would then read the vectors
        // during the rebuild.
        const QSignalBlocker quiet(column->list);
        const int scrolled = column->list->verticalScrollBar()->value();
        column->list->clear();
        for (const int folio : column->folios)
            column->list->addItem(TexteFolioPublic(document(), folio));
        // The layout is forced now so that the scroll bar has its new range; otherwise the
        // restored position could be cut to an outdated one.
        column->list->doItemsLayout();
        column->list->verticalScrollBar()->setValue(scrolled);
    }
}

bool TDlg127::validate()
{
    return LAct.folios.empty() || refuse(tr("La colonne \" Ordre actuel \" doit être vide."));
}

void TDlg127::apply(DocumentEdit& edit)
{
    // Entries are present indexes in future order: {2, 0, 1} asks for the third folio to come
    // first.
    reorderFolios(edit.document(), LFut.folios);
}

} // namespace quimbel
