/*
 * Lets the user gather target symbols from a filtered, sorted list of the document's symbols. Two
 * pairs are kept in step, row by row: the candidate list with `ListSrc`, and the target list with
 * `targets_`. A change of folio, order or search rebuilds the candidates and leaves the targets
 * alone. Buttons, double clicks and drops all add through one method, which takes from the listed
 * candidates and skips those already chosen.
 */
#include "core/editor/dialogs/symbol_parts/target_symbols_panel.h"

#include "core/editor/dialogs/folio/select_folios_dialog.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_filters.h"
#include "core/model/symbol/list/symbol_sorting.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace quimbel {

TargetSymbolsPanel::TargetSymbolsPanel(const EditorHost& host)
    : host_(host), SetFolio(TSetFolio::all(host.document().folioCount()))
{
    const Form row = Form(this).row();
    addCandidates(row.group(tr("Symboles")));
    const Form middle = row.column();
    const Form arrows = middle.row();
    arrows.iconButton("SBAdd", "go-next", tr("Sélectionner"), [this] { addSelected(); });
    arrows.iconButton("SBAddTout", "go-last", tr("Sélectionner tout"),
                      [this] { addWhere([](const TSymbole&) { return true; }); });
    addKindButtons(middle.group(tr("Spécial")));
    addTargets(row.group(tr("Symboles cibles")));
    // Filling comes last because it also updates both counts, and the label for the targets exists
    // only after `addTargets`.
    RemplirListeSource();
}

void TargetSymbolsPanel::addCandidates(const Form& group)
{
    addListingButtons(group.row());
    candidateList_ = group.list("LBSrc");
    candidateList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    candidateList_->setUniformItemSizes(true);
    candidateList_->setDragEnabled(true);
    connect(candidateList_, &QListWidget::itemDoubleClicked, this, [this] { addSelected(); });

    // One handler serves the search text and both boxes, as each of them calls for the list to be
    // rebuilt.
    const auto relist = [this] { RemplirListeSource(); };
    const Form filter = group.row();
    search_ = filter.text("EditR", {}, {.anyCharacter = true, .placeholder = tr("Rechercher")})
                  .transient()
                  .onChange(relist);
    inNames_ = filter.check("CBRech1", tr("Nom"), true).onChange(relist);
    inValues_ = filter.check("CBRech2", tr("Valeur")).onChange(relist);
}

void TargetSymbolsPanel::addListingButtons(const Form& row)
{
    const auto sortBy = [this](int code) {
        return [this, code] {
            CodeDeTri = code;
            RemplirListeSource();
        };
    };
    const auto takeActiveFolio = [this] {
        SetFolio = {host_.activeFolio()};
        RemplirListeSource();
    };
    // With a single folio there is nothing to choose or sort by, so only the orders by name and by
    // pin count stay enabled.
    const bool severalFolios = host_.document().folioCount() > 1;
    row.iconButton("SB1", "document-multiple", tr("Sélectionner les folios"),
                   [this] { chooseFolios(); })
        .enabled(severalFolios);
    row.iconButton("SB2", "document-preview", tr("Sélectionner le folio actif"), takeActiveFolio)
        .enabled(severalFolios);
    row.iconButton("SB3", "view-sort", tr("Trier par folio"), sortBy(sortByFolio))
        .enabled(severalFolios);
    row.iconButton("SB4", "view-sort-ascending-name", tr("Trier par ordre alphabétique"),
                   sortBy(sortByName));
    row.iconButton("SB5", "view-sort-ascending", tr("Trier par nombre de broches"),
                   sortBy(sortByPinCount));
    row.stretch();
    candidateCount_ = row.label().named("LabSrc");
}

void TargetSymbolsPanel::addKindButtons(const Form& group)
{
    constexpr int width = 104;
    const auto offer = [&](const QString& name, const QString& caption, const Filter& kind) {
        // The filter is captured by value, as the one passed in is a temporary that ends with the
        // call to `offer`. Only symbols now listed are tested, so the folios and the search narrow
        // these buttons too.
        group.button(name, caption, [this, kind] { addWhere(kind); })->setMinimumWidth(width);
    };
    offer("BitBtn15", tr("Borne"), &TSymbole::IsBorne);
    offer("BitBtn16", tr("Câble"), &TSymbole::IsCable);
    offer("BitBtn17", tr("Maitre"), &TSymbole::IsMaitre);
    offer("BitBtn18", tr("Esclave"), &TSymbole::IsEsclave);
    offer("BitBtn19", tr("Entrée/Sortie"), &TSymbole::IsEntreeSortie);
}

void TargetSymbolsPanel::addTargets(const Form& group)
{
    const Form row = group.row();
    row.button("BitBtn4", tr("RAZ"), [this] {
        targets_.clear();
        targetList_->clear();
        showCounts();
    });
    row.stretch();
    targetCount_ = row.label().named("LabCib");
    targetList_ = group.list("LBCib");
    targetList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    targetList_->setUniformItemSizes(true);
    targetList_->setAcceptDrops(true);
    // Qt sends key presses to the list itself but drag and drop events to its viewport, so both
    // are watched.
    targetList_->installEventFilter(this);
    targetList_->viewport()->installEventFilter(this);
}

// Handles the Delete key and drops from the candidate list; other events pass through. Returning
// true for drag events keeps the list from inserting the dropped rows itself, which would add
// lines with no entry in `targets_`.
bool TargetSymbolsPanel::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        removeSelectedTargets();
        return true;
    }
    // Qt's drag enter and drag move events derive from `QDropEvent`, so this one cast catches them
    // as well as the drop.
    auto* drag = dynamic_cast<QDropEvent*>(event);
    if (!drag)
        return false;
    // A copy, because after a move Qt's item views remove the dragged rows from their source, and
    // the candidates would no longer match `ListSrc`.
    drag->setDropAction(Qt::CopyAction);
    drag->setAccepted(drag->source() == candidateList_);
    // The dragged data is not read: what is dropped is the current selection of the candidate
    // list.
    if (drag->isAccepted() && drag->type() == QEvent::Drop)
        addSelected();
    return true;
}

void TargetSymbolsPanel::chooseFolios()
{
    TDlg115ZV dialog(this, host_, {.SetFolio = SetFolio});
    if (!dialog.run())
        return;
    SetFolio = dialog.SetFolio();
    RemplirListeSource();
}

// Rebuilds `ListSrc` from the document each time, then the lines in the same order, so that a row
// number can serve as an index. The candidate selection is lost with the old lines. An empty
// search keeps every symbol, whatever the two boxes say.
void TargetSymbolsPanel::RemplirListeSource()
{
    ListSrc = host_.document().ListS.GarderSelonFolio(SetFolio);
    TrierSelonOrdre(ListSrc, CodeDeTri);
    if (!search_->text().isEmpty())
        Filtrer(ListSrc, search_->text(), inNames_->isChecked(), inValues_->isChecked());
    QStringList lines;
    for (const TSymbole* symbol : ListSrc)
        lines << lineOf(*symbol);
    candidateList_->clear();
    candidateList_->addItems(lines);
    showCounts();
}

// A symbol "K1" with a visible second field "24V", a master with priority pin "A1", gives "K1 -
// 24V [ Maître ] [ #PA1 ]". The folio goes in front unless the active folio is the only one
// listed. Target lines are made when the symbol is added and keep that form if the folios change
// later.
QString TargetSymbolsPanel::lineOf(const TSymbole& symbol) const
{
    QString line = symbol.Nom();
    if (SetFolio.size() > 1 || SetFolio.first() != host_.activeFolio())
        line.prepend(TexteFolio(host_.document(), symbol.Folio, TCodeFormatFolio::f_) + " - ");
    if (symbol.Champ[2].Visible)
        line += " - " + symbol.Champ[2].Text;
    if (symbol.IsMaitreOrEsclave())
        line += " [ " + (symbol.IsMaitre() ? tr("Maître") : tr("Esclave")) + " ]";
    if (const TBroche* pin = symbol.HasBrochePrioritaire())
        line += " [ #P" + pin->Num + " ]";
    return line;
}

// Turns the selected rows into symbols and lets `addWhere` do the adding, so the targets come in
// list order, not in the order of the clicks.
void TargetSymbolsPanel::addSelected()
{
    QSet<const TSymbole*> selected;
    for (const QModelIndex& row : candidateList_->selectionModel()->selectedRows())
        selected.insert(ListSrc[row.row()]);
    addWhere([&](const TSymbole& symbol) { return selected.contains(&symbol); });
}

// Adds to `targets_` and to the visible list in the same order, which keeps their rows matched.
// Symbols already present are skipped, so adding twice changes nothing.
void TargetSymbolsPanel::addWhere(const Filter& wanted)
{
    const QSet<const TSymbole*> present(targets_.begin(), targets_.end());
    QStringList lines;
    for (const TSymbole* symbol : ListSrc) {
        if (wanted(*symbol) && !present.contains(symbol)) {
            targets_.push_back(symbol);
            lines << lineOf(*symbol);
        }
    }
    targetList_->addItems(lines);
    showCounts();
}

void TargetSymbolsPanel::removeSelectedTargets()
{
    // Goes from the last row up, so a removal does not shift the rows still to be visited. With
    // rows 1 and 3 selected, 3 goes first and 1 keeps its place; from the top, removing 1 would
    // turn 3 into 2.
    for (int row = targetList_->count() - 1; row >= 0; --row) {
        if (targetList_->item(row)->isSelected()) {
            targetList_->model()->removeRow(row);
            targets_.erase(targets_.begin() + row);
        }
    }
    showCounts();
}

void TargetSymbolsPanel::showCounts()
{
    candidateCount_->setText(QString("[ %1 ]").arg(ListSrc.size()));
    targetCount_->setText(QString("[ %1 ]").arg(targets_.size()));
}

} // namespace quimbel
