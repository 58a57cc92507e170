/*
 * Builds a filter as an ordered list of names, which the user moves between a list of candidates
 * taken from the schematic and a list of chosen names. The constructor fills the candidates, then
 * transfers the names of the incoming filter to the chosen side. Moves end by rewriting the label
 * from the chosen list, whose row order is the order of the result. The filter text is rebuilt
 * from those rows whenever it is needed, so there is no second copy to keep in step.
 */
#include "schematic_editor/dialogs/terminal_strip/filter_assistant_dialog.h"

#include "core/foundation/interaction/messages.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/operations/name_filter.h"
#include "core/model/symbol/operations/names.h"

#include <QSet>

namespace quimbel::zarvel {
namespace {

// Gives each repeated name once, in the order in which the repeats are met: A, B, B, A, B gives B,
// A.
QStringList duplicatesOf(const QStringList& names)
{
    QSet<QString> seen;
    QStringList duplicates;
    for (const QString& name : names) {
        if (seen.contains(name) && !duplicates.contains(name))
            duplicates.push_back(name);
        seen.insert(name);
    }
    return duplicates;
}

bool listed(const QListWidget* list, const QString& text)
{
    return !list->findItems(text, Qt::MatchExactly).isEmpty();
}

} // namespace

TDlg150::TDlg150(QWidget* parent, const TSchema& schema, const QString& filter, TModeDlg150 mode,
                 const QString& title)
    : FormDialog(parent, "Dlg150", tr("Assistant filtre")), schema_(schema), mode_(mode)
{
    setHelpTopic("Dlg150_AssistantFiltre");
    const bool exceptions = mode == TModeDlg150::m150filtreSauf;
    if (exceptions)
        setWindowTitle(windowTitle() + " [ " + title + " ]");

    const Form offered = addGroup(tr("Proposer"));
    const Form kinds = offered.row();
    designators_ = kinds.check("CB1", tr("Abréviations ( vraies )"), true);
    prefixes_ = kinds.check("CB2", tr("Abréviations ( retrouvées )"), true);
    names_ = kinds.check("CB3", tr("Nom"));

    const Form lists = form().row();
    available_ = lists.list("LBAct", tr("Disponibles"));
    available_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    available_->setSortingEnabled(true);
    const Form moves = lists.column();
    moves.iconButton("SB1", "go-next", tr("Déplacer à droite"),
                     [this] { moveSelected(available_, chosen_); });
    moves.iconButton("SB2", "go-previous", tr("Déplacer à gauche"),
                     [this] { moveSelected(chosen_, available_); });
    moves.iconButton("SB3", "go-last", tr("Déplacer tout à droite"),
                     [this] { moveAll(available_, chosen_); });
    moves.iconButton("SB4", "go-first", tr("Déplacer tout à gauche"),
                     [this] { moveAll(chosen_, available_); });
    chosen_ = lists.list("LBFut", tr("Filtre"));
    chosen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    chosen_->setDragDropMode(QAbstractItemView::InternalMove); // The order is the filter's.
    connect(chosen_->model(), &QAbstractItemModel::rowsMoved, this, [this] { describe(); });
    filter_ = form().info("LabF", exceptions ? tr("Filtre Sauf: ") : tr("Filtre: "));

    // Exceptions are chosen among names alone, so the three boxes are set and locked, and
    // rememberState() is left to the other mode.
    if (exceptions) {
        designators_->setChecked(false);
        prefixes_->setChecked(false);
        names_->setChecked(true);
        for (QCheckBox* box : {designators_, prefixes_, names_})
            box->setEnabled(false);
    } else {
        rememberState();
    }
    for (QCheckBox* box : {designators_, prefixes_, names_})
        Control(box).onChange([this] {
            // The flag holds back refills until the constructor has done its own and set up the
            // chosen names.
            if (!filling_)
                fillAvailable();
        });
    fillAvailable();
    const QStringList elements = splitFilter(filter);
    for (const QString& element : elements) {
        const QString name = element.trimmed();
        // Deleting an item also takes it out of its list widget, so a name of the filter is no
        // longer offered on the left.
        for (QListWidgetItem* item : available_->findItems(name, Qt::MatchExactly))
            delete item;
        if (!listed(chosen_, name))
            chosen_->addItem(name);
    }
    describe();
    // This must follow describe(), which would overwrite the message. It covers a text that is not
    // empty but yields no element.
    if (!filter.isEmpty() && elements.isEmpty())
        filter_->setText(tr("Erreur: Filtre incorrect"));
    filling_ = false;
}

QString TDlg150::Filtre() const
{
    return chosen().join(',');
}

QStringList TDlg150::chosen() const
{
    QStringList names;
    for (int row = 0; row < chosen_->count(); ++row)
        names.push_back(chosen_->item(row)->text());
    return names;
}

void TDlg150::fillAvailable()
{
    available_->clear();
    QSet<QString> offered;
    const auto offer = [&](const QString& text) {
        // A name that several symbols share is offered once, and one already chosen is not offered
        // again when a box changes.
        if (!text.isEmpty() && !offered.contains(text) && !listed(chosen_, text)) {
            offered.insert(text);
            available_->addItem(text);
        }
    };
    for (const TSymbole& symbol : schema_.ListS) {
        if (designators_->isChecked())
            offer(symbol.Divers.Designator);
        // A symbol without a name can still offer its designator, but nothing from the two sources
        // below.
        if (symbol.Nom().isEmpty())
            continue;
        if (prefixes_->isChecked())
            offer(AbrFiltreValide(symbol).value_or(QString()));
        if (names_->isChecked())
            offer(symbol.Nom());
    }
}

void TDlg150::moveSelected(QListWidget* from, QListWidget* to)
{
    // selectedItems() returns a separate list, so items can be deleted during the loop. An item
    // whose text the target already has is deleted without being added.
    for (QListWidgetItem* item : from->selectedItems()) {
        if (!listed(to, item->text()))
            to->addItem(item->text());
        delete item;
    }
    describe();
}

void TDlg150::moveAll(QListWidget* from, QListWidget* to)
{
    // Selecting every row needs the extended selection mode that the constructor gives both lists.
    from->selectAll();
    moveSelected(from, to);
}

void TDlg150::describe()
{
    filter_->setText(Filtre());
}

bool TDlg150::validate()
{
    // The count in the question is of distinct repeated names: one present three times counts as
    // one.
    const QStringList duplicates = duplicatesOf(chosen());
    if (duplicates.isEmpty())
        return true;
    return confirm(tr("Le filtre comporte des doublons ( %1 )").arg(duplicates.size()) + "\r\r" +
                   tr("Liste des doublons") + ": \r" + duplicates.join('\r') + "\r\rPoursuivre  ?");
}

} // namespace quimbel::zarvel
