/*
 * Edits a symbol's cross references: the symbols linked to it as master, how they are shown, and
 * its own contacts as slave. The display and contact pages work on the shared draft, but the grid
 * stands apart: RemplirGrille folds the links into one row per path with a count, and
 * entriesOfGrid unfolds the rows again. validate has to run before write, because it leaves the
 * unfolded links in entries_, which write copies to the symbol. follow keeps the sample and the
 * enabled controls in step with the fields.
 */
#include "symbol_editor/dialogs/data/cross_reference_dialog.h"

#include "core/editor/dialogs/symbol/contact_dialog.h"
#include "core/editor/dialogs/symbol/pages/cross_reference_display.h"
#include "core/editor/host/canvas_host.h"
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/operations/links.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/grid/grid.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>

namespace quimbel::plenor {

namespace {

// The values are positions in the column list given to the grid in addLinkedPage, so both must
// keep the same order.
enum LinkedColumn { linkedNameColumn, linkedCountColumn };
constexpr int nameWidth = 300;
constexpr int countWidth = 60;

/// Each distinct linked symbol once, in the order of its first entry, with its count.
std::vector<std::pair<QString, int>> countedPaths(const TListRefCroise& entries)
{
    // A vector with a linear search, not a map, keeps the order of first appearance: paths A, B, A
    // give A with 2, then B with 1.
    std::vector<std::pair<QString, int>> counted;
    for (const TRefCroise& entry : entries) {
        const QString path = entry.PathName();
        const auto found = std::ranges::find(counted, path, &std::pair<QString, int>::first);
        if (found == counted.end())
            counted.emplace_back(path, 1);
        else
            ++found->second;
    }
    return counted;
}

/// What the slave's own file says of its contact, when the libraries have it.
TPosRefCroise slaveContactKind(const QString& pathName)
{
    // A file that is not found and one that cannot be read give the same pNone, so a missing
    // library does not stop the user from validating the links.
    const std::optional<QString> file = findSymbolFile(pathName);
    if (!file)
        return TPosRefCroise::pNone;
    try {
        return readSymbolFile(*file).RefCroise.TypNoNc;
    } catch (const Error&) {
        return TPosRefCroise::pNone;
    }
}

/// The symbol editor's chooser of linked symbols, in its own words.
SymbolRequest::Wording chooserWording()
{
    return {.helpTopic = "Dlg100_SelectionSymbole",
            .gridTitle = tr("Affichage de la grille:"),
            .fieldsCaption = tr("Afficher les champs dans l'apercu"),
            .chosenBefore = tr("Déjà sélectionné: ")};
}

} // namespace

// OldPath takes up the folder kept by saveState. entries_ starts with the symbol's present links,
// so write would put the same ones back if validate had not replaced them.
TDlg15::TDlg15(SymbolHost& host, SymbolOpener openSymbol)
    : SymbolDataDialog(host, "Dlg15", tr("Références croisées")),
      openSymbol_(std::move(openSymbol)), OldPath(state().LireTexte("path")),
      entries_(host.symbol().LRe)
{
    setHelpTopic("Dlg15_RefC");
    TJppPageControl* pages = form().pageTree("TV");
    // The contact page must come last: filling its list ends in follow, which uses the sample made
    // by the display page.
    addLinkedPage(pages->page(tr("Symbole lié [ Maître ]")));
    addDisplayPage(pages->page(tr("Paramètre [ Maître ]")));
    addContactPage(pages->page(tr("Contact [ Esclave ]")));
    onAnyChange(pages, [this] { follow(); });
    follow();
}

void TDlg15::addLinkedPage(const Form& page)
{
    page.label(tr("Liste des symboles liés à ce symbole"), Tone::heading);
    using enum TNatureCol;
    grid_ = page.add(new TCAOGrid({{tr("Nom du fichier symbole"), nameWidth, ncString_left, true},
                                   {tr("Nombre"), countWidth, ncString_center, true}}),
                     "CAOGrid");
    // Qt delivers the mouse presses of a scrolling view to its viewport, so a filter on the grid
    // itself would not see them.
    grid_->viewport()->installEventFilter(this);
    const Form buttons = page.row();
    rowCount_ = buttons.label().named("LBNb");
    buttons.stretch();
    buttons.button("SB1", tr("Ajouter..."), [this] { addLinkedSymbols(); });
    buttons.button("SB2", tr("Supprimer"), [this] { removeLastRow(); });
    buttons.button("SBXLS", tr("Sauver ( XLS )"), [this] {
        ExporterCAOGridTableur(*grid_, host().symbol().Divers.Fichier.Fichier);
    });
    page.note(tr("[Clic gauche sur une case = Choisir un symbole / Clic droit = ouvrir le "
                 "symbole]"));
    RemplirGrille();
}

void TDlg15::addDisplayPage(const Form& page)
{
    page.label(tr("Présentation des informations"), Tone::heading);
    // A reference into the draft, so that each control bound below writes straight to it.
    TParamRefCroise& links = shared_.draft.RefCroise;
    addCrossReferenceKinds(page.group(tr("Afficher")), links.Affichage);
    page.group(tr("Police"))
        .font("SPolice", {})
        .bind(links.Tableau.Police)
        .tip(tr("Roulette = Taille -/+"))
        ->context.TexteIn = tr("Références croisées");
    addCrossReferenceLine(page.group(tr("Style du trait")), links.Tableau.Trait);
    // The parts are bound to the bits of AffP, from which follow composes the sample text.
    sample_ = addCrossReferenceParts(page.group(tr("Composition des éléments liés")),
                                     links.Tableau.AffP.bits);
}

void TDlg15::addContactPage(const Form& page)
{
    TParamRefCroise& links = shared_.draft.RefCroise;
    single_ = page.radio("RB10", tr("Ce symbole comporte un contact unique"));
    const Form single = page.indented();
    // The group is kept as one widget so that follow can enable or disable its controls together.
    singleControls_ = single;
    single.combo("CBox2", tr("NO / NC"), contactPositionChoices()).bind(links.TypNoNc);
    single.combo("CBox3", tr("Type"), contactTypeChoices()).bind(links.TypCta);
    several_ = page.radio("RB20", tr("Ce symbole comporte plusieurs contacts"));
    (links.Contact.Plusieur ? several_ : single_)->setChecked(true);
    const Form several = page.indented();
    severalControls_ = several;
    several.label(tr("[ NO/NC - Type - Bornes ]"), Tone::muted);
    const Form row = several.row();
    contacts_ = row.list("LBc");
    const Form buttons = row.column();
    buttons.button("SB3", tr("Ajouter..."), [this] { addContact(); });
    // Only the buttons that need a selected contact go in this column; the add button stays
    // outside it, so it still works on an empty list.
    contactEditing_ = buttons.column();
    Form(contactEditing_).button("SB4", tr("Modifier..."), [this] { editContact(); });
    Form(contactEditing_).button("SB5", tr("Supprimer"), [this] { removeContact(); });
    buttons.stretch();
    connect(contacts_, &QListWidget::currentRowChanged, this, [this] { follow(); });
    // Called once the widgets of the page exist, because it ends in follow, which uses them.
    showContacts();
}

void TDlg15::RemplirGrille()
{
    // Emptying the grid first lets the method be called again without doubling the rows.
    grid_->setRowCount(0);
    for (const auto& [path, count] : countedPaths(shared_.draft.LRe))
        grid_->addRow({path, QString::number(count)});
    followRows();
}

void TDlg15::followRows()
{
    // An empty grid has no cell to edit, so editing is switched off until there is a row.
    grid_->setEditTriggers(grid_->rowCount() > 0 ? QAbstractItemView::AllEditTriggers
                                                 : QAbstractItemView::NoEditTriggers);
    rowCount_->setText(QStringLiteral("[ %1 ]").arg(grid_->rowCount()));
}

void TDlg15::addLinkedSymbols()
{
    // The chooser opens in the folder used last; the trailing backslash marks OldPath as a folder
    // with no file name.
    TDlg100 chooser(this, host().options(),
                    {.PreSelection = SymbolRequest::Place{.Fichier = OldPath + "\\"},
                     .multiple = true,
                     .wording = chooserWording()});
    if (!chooser.run())
        return;
    for (const QString& name : chooser.chosenNames()) {
        // Each name gets a row of its own with a count of 1, even if the grid already has it. Such
        // rows are not merged here, and their counts add up in entriesOfGrid.
        grid_->addRow({name, "1"});
        OldPath = CouperAuPremierSeparateur(name).value_or(CutText()).before;
    }
    followRows();
}

void TDlg15::removeLastRow()
{
    // The bottom row goes, whichever cell is current; on an empty grid only the count is written
    // again.
    if (grid_->rowCount() > 0)
        grid_->removeRow(grid_->rowCount() - 1);
    followRows();
}

bool TDlg15::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != grid_->viewport() || event->type() != QEvent::MouseButtonPress)
        return SymbolDataDialog::eventFilter(watched, event);
    const auto* press = static_cast<QMouseEvent*>(event);
    const QModelIndex cell = grid_->indexAt(press->position().toPoint());
    // Presses in the count column or with a modifier key go on to the grid, so a count can still
    // be edited in place.
    if (!cell.isValid() || cell.column() != linkedNameColumn ||
        press->modifiers() != Qt::NoModifier)
        return false;
    // Taken on the press, as the help line says, before the cell's editing starts.
    if (press->button() == Qt::LeftButton)
        guarded([this, row = cell.row()] { chooseLinkedSymbol(row); })();
    else if (press->button() == Qt::RightButton)
        guarded([this, row = cell.row()] { openLinkedSymbol(row); })();
    else
        return false;
    // Returning true stops the press here, so the grid does not also start editing the cell that
    // the chooser has just filled.
    return true;
}

void TDlg15::chooseLinkedSymbol(int row)
{
    TDlg100 chooser(this, host().options(),
                    {.PreSelection = SymbolRequest::Place{.Fichier = grid_->text(row, 0)},
                     .wording = chooserWording()});
    // The list is tested before first() is called, which must not be used on an empty list.
    if (!chooser.run() || chooser.chosenNames().isEmpty())
        return;
    const QString name = chooser.chosenNames().first();
    grid_->setText(row, linkedNameColumn, name);
    OldPath = CouperAuPremierSeparateur(name).value_or(CutText()).before;
}

void TDlg15::openLinkedSymbol(int row)
{
    const QString name = grid_->text(row, linkedNameColumn);
    // The dialog does not open windows itself: it passes the file found to the function received
    // at construction.
    if (const std::optional<QString> file = findSymbolFile(name))
        openSymbol_(*file);
    else
        AfficherMessage(tr("Fichier non trouvé: \r\r") + name, MessageKind::Information);
}

void TDlg15::addContact()
{
    // The contact dialog works on this local object, so cancelling it leaves the draft as it was.
    TContact contact;
    if (TDlg16(this, tr("Ajouter un contact"), contact).run()) {
        shared_.draft.LCt.push_back(contact);
        showContacts();
    }
}

void TDlg15::editContact()
{
    const int row = contacts_->currentRow();
    // currentRow is -1 when nothing is selected. std::ssize gives a signed size, which keeps the
    // comparison with an int free of sign conversion.
    if (row < 0 || row >= std::ssize(shared_.draft.LCt))
        return;
    TContact contact = shared_.draft.LCt[row];
    if (TDlg16(this, tr("Modifier un contact"), contact).run()) {
        // The copy goes back to the same place, so the order of the contacts does not change.
        shared_.draft.LCt[row] = contact;
        showContacts();
    }
}

void TDlg15::removeContact()
{
    const int row = contacts_->currentRow();
    // The same bounds as in editContact: erase needs an iterator to an existing element.
    if (row < 0 || row >= std::ssize(shared_.draft.LCt))
        return;
    shared_.draft.LCt.erase(shared_.draft.LCt.begin() + row);
    showContacts();
}

void TDlg15::showContacts()
{
    // The list is rebuilt in the order of LCt because the edit and remove methods use the row as
    // an index into it. Rebuilding drops the selection, hence the call to follow.
    contacts_->clear();
    for (const TContact& contact : shared_.draft.LCt)
        contacts_->addItem(contact.TexteInfo(0));
    follow();
}

void TDlg15::follow()
{
    // Storing comes first because the sample is composed from the draft, not from the controls.
    store();
    sample_->setText(crossReferenceSample(shared_.draft.RefCroise.Tableau.AffP));
    singleControls_->setEnabled(single_->isChecked());
    severalControls_->setEnabled(several_->isChecked());
    contactEditing_->setEnabled(several_->isChecked() && contacts_->currentRow() >= 0);
}

std::optional<TListRefCroise> TDlg15::entriesOfGrid() const
{
    TListRefCroise entries;
    // An unreadable count clears this flag but the loop goes on, so one pass reports each such
    // row; the result is then nullopt, however many rows were good.
    bool sound = true;
    for (int row = 0; row < grid_->rowCount(); ++row) {
        const QString name = grid_->text(row, linkedNameColumn);
        // A row without a name is left out silently and its count is not looked at.
        if (name.isEmpty())
            continue;
        const std::optional<int> count = LireEntier(grid_->text(row, linkedCountColumn));
        if (!count) {
            AfficherMessage(tr("Nom de symbole non valide: ") + name);
            sound = false;
            continue;
        }
        // The cut is at the first backslash, so A\B\C gives the folder A and the file B\C.
        const qsizetype separator = name.indexOf('\\');
        if (separator < 0) {
            AfficherMessage(tr("Erreur: Chemin du fichier XSY non valide\r\r( %1 )").arg(name));
            continue;
        }
        TRefCroise entry;
        entry.Fichier = {.Dossier = name.left(separator), .Fichier = name.mid(separator + 1)};
        entry.Libre = true;
        // The slave's file is read once for the row and the copies share the result. A count of
        // zero or less adds no entry, so its file is not read at all.
        entry.Esclave.TypNoNc = count > 0 ? slaveContactKind(name) : TPosRefCroise::pNone;
        // Undoes the folding of countedPaths: a row with count 3 becomes three equal entries.
        for (int copy = 0; copy < *count; ++copy)
            entries.push_back(entry);
    }
    return sound ? std::optional(entries) : std::nullopt;
}

bool TDlg15::validate()
{
    store();
    // Several contacts need at least one in the list; refusing here sends the user to the list
    // itself.
    if (several_->isChecked() && shared_.draft.LCt.empty())
        return refuse(tr("Ce symbole ( Futur esclave ) comporte plusieurs contacts, \r"
                         "mais la liste des contacts est vide."),
                      contacts_);
    if (!SymbolDataDialog::validate())
        return false;
    const std::optional<TListRefCroise> entries = entriesOfGrid();
    // entries_ is replaced only by a complete result, so a refused grid leaves the previous links
    // there.
    if (entries)
        entries_ = *entries;
    return entries.has_value();
}

void TDlg15::write(TSymbole& symbol) const
{
    symbol.LRe = entries_;
    ActualiserRefCPourInfo(symbol, OptionDossier.ZV_RepSym1);
    // Nature follows from the list, so LRe must be set before: with one link or more the symbol is
    // a master, with none it has no nature.
    symbol.RefCroise.Nature = symbol.LRe.empty() ? TNatRefCroise::nNone : TNatRefCroise::nMaitre;
    // The radio buttons are not bound to the draft, so the choice is read from them here.
    symbol.RefCroise.Contact.Plusieur = several_->isChecked();
}

void TDlg15::saveState(DialogState& kept)
{
    SymbolDataDialog::saveState(kept);
    // The key must be the one the constructor reads, or the next dialog would not find the folder.
    kept.EcrireTexte("path", OldPath);
}

} // namespace quimbel::plenor
