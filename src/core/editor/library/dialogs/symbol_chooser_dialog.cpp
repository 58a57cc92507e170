/*
 * Lets the user pick a symbol from the library browser or the search page, adjust it and see it
 * drawn. Both lists lead to `ChargerSymbole`, which reads the file into `S` and puts the checked
 * mirrors and the kept pin length on it. The option boxes then change `S` in place and end in
 * `ActualiserAffichage`, which renews the drawing, the OK button and the title. `OldFile` names
 * the file that `S` was read from and is empty when there is none, so it decides what may be done.
 */
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"

#include "core/editor/dialogs/symbol/pin_table_dialog.h"
#include "core/editor/library/dialogs/library_preview.h"
#include "core/editor/library/entry_list.h"
#include "core/editor/library/item_drag.h"
#include "core/editor/library/library_search_page.h"
#include "core/editor/library/placing_size.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/number_text.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/symbol_file.h"
#include "core/widgets/application/theme.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel {

namespace {

// These are positions on the tab strip and follow the order in which the constructor adds its
// pages: Symbole is 0 and Recherche, the fifth, is 4. A page added or moved there changes them.
constexpr int libraryTab = 0;
constexpr int searchTab = 4;

// Points into `symbol`, so the result lasts no longer than it. The order is shared with
// `displayed_` and `InfoSymbole`, which are matched to it by index: 0 to 2 are the fields, 3 to 5
// the pins.
std::array<bool*, 6> displayFlagsOf(TSymbole& symbol)
{
    TDivers& pins = symbol.Divers;
    return {&symbol.Champ[1].Visible,   &symbol.Champ[2].Visible, &symbol.Champ[3].Visible,
            &pins.AfficherNumeroBroche, &pins.AfficherNomBroche,  &pins.AfficherBrocheAlim};
}

} // namespace

TDlg100::TDlg100(QWidget* parent, const EditorOptions& options, const SymbolRequest& request)
    : FormDialog(parent, "Dlg100", tr("Placer un symbole")), options_(options),
      browser_(new LibraryBrowser), preview_(new LibraryPreview(options))
{
    setHelpTopic(request.wording.helpTopic);
    Option = request; // The pages take their words from it.
    const Form columns = form().row();
    const Form lists = columns.column();
    lists_ = lists;
    const Form top = lists.row();
    top.add(browser_->libraryButtons());
    hovered_ = top.label(tr("[ Sélectionner un symbole ]"), Tone::muted).named("LabFLB");
    hovered_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hovered_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    hovered_->setMinimumWidth(1);

    tabs_ = lists.tabs("JPP");
    setTransient(tabs_);
    tabs_->setMinimumWidth(530);
    addLibraryPage(tabs_->page(tr("Symbole")));
    addPinPage(tabs_->page(tr("Broche")));
    addDisplayPage(tabs_->page(tr("Affichage")));
    addPreferencesPage(tabs_->page(tr("Préférences")));
    addSearchPage(tabs_->page(tr("Recherche")));
    addPreview(columns.column());

    addLibraryButtons(*this, *browser_);
    addButton("BitBtn1", tr("Modifier"), [this] {
        editInPlenor();
    })->setToolTip(tr("Ouvrir dans Plenor"));
    windowSize_ = addButton("Button5", tr("Taille -"), [this] { toggleWindowSize(); });
    okButton()->setEnabled(false);
    resize(1040, 540);

    rememberState();
    // Connected after `rememberState`, so changes made to the boxes before this point run no
    // handler; `prepare` brings the display up to date at the end.
    followChoices();
    const DialogState kept = state();
    // Read before the symbol below, because `ChargerSymbole` applies this length when the box for
    // keeping it is checked.
    LongueurBroche = kept.LireEntier("LBr", LongueurBroche);
    browser_->restore(kept, "UserW1", 232);
    if (browser_->files().selectEntry(kept.LireTexte("FLB")))
        ChargerSymbole(browser_->files().selectedPath());
    prepare(request);
}

void TDlg100::addLibraryPage(const Form& page)
{
    page.add(browser_);
    connectList(browser_->files());
    connect(&browser_->families(), &EntryList::hovered, this, [this](const QString& path) {
        hovered_->setText(fileNameOf(EnleverAntiSlashFinal(path)));
    });
    connect(browser_, &LibraryBrowser::fileChosen, this, &TDlg100::ChargerSymbole);
    connect(browser_, &LibraryBrowser::libraryChanged, this, [this] {
        const auto title = libraryTitle(browser_->IndexDossierActuel());
        tabs_->setTitle(libraryTab, title.value_or(tr("Symbole")));
        tabs_->setCurrentIndex(libraryTab);
    });
    connect(browser_, &LibraryBrowser::familyChosen, this, [this, &files = browser_->files()] {
        if (files.selectedPath().isEmpty() && files.count() > 0) {
            files.setCurrentRow(0);
            ChargerSymbole(files.selectedPath());
        }
    });
}

void TDlg100::addPinPage(const Form& page)
{
    const Form lengths = page.group(tr("Longueur des broches"));
    const Form buttons = lengths.grid(3);
    for (int step = 0; step <= 4; ++step) {
        // Lengths are in hundredths of a millimetre: step 3 is captioned 6 mm and passes 600.
        buttons.button(QStringLiteral("B1%1").arg(step), tr("Toutes à %1 mm").arg(step * 2),
                       [this, step] { setPinLength(step * 200); });
    }
    // Reading the file again drops the pin changes made in `S`, while checked mirrors and a kept
    // length are put on once more. With nothing loaded, `ChargerSymbole` finds two equal empty
    // paths and returns.
    buttons.button("Button1", tr("Rétablir"), [this] { reload(OldFile); });
    keepLength_ = lengths.check("CBLBr", tr("Mémoriser pour les prochains symboles"));
    keptLength_ = lengths.indented().label().named("LabLBr").enabledBy(keepLength_);

    const Form pins = page.group(tr("Broches")).row();
    pins.button("Button6", tr("Numéro && Nom..."), [this] { editPins(); });
    priorityPin_ = pins.label().named("LabTypeP");
    pins.stretch();
}

void TDlg100::addDisplayPage(const Form& page)
{
    const Form shown = page.group(tr("Afficher"));
    shown.radio("RB5", tr("Les éléments définis dans Plenor"));
    ownDisplay_ = shown.radio("RB6", tr("Les éléments suivants:"));
    const Form columns = shown.indented().row();
    const Form fields = columns.column();
    const Form pins = columns.column();
    displayed_ = {fields.check("CB2", tr("Nom"), true),
                  fields.check("CB3", tr("Valeur"), true),
                  fields.check("CB4", tr("Champ 3")),
                  pins.check("CB5", tr("Numéros des broches")),
                  pins.check("CB6", tr("Noms des broches")),
                  pins.check("CB7", tr("Broches d'alimentation"), true)};

    const Form groups = page.row();
    preview_->addSizeChoice(groups.group(tr("Taille")), Qt::Vertical);
    const Form mirror = groups.group(tr("Effet miroir"));
    mirrorH_ = mirror.check("CBmH", tr("Miroir horizontal"));
    mirrorV_ = mirror.check("CBmV", tr("Miroir vertical"));
}

void TDlg100::addPreferencesPage(const Form& page)
{
    preview_->addGridChoices(page.group(Option.wording.gridTitle), "RB1");
    const Form shown = page.group(tr("Aperçu"));
    const auto fields = shown.check("CB10", Option.wording.fieldsCaption);
    fields.onChange([this, fields] { preview_->showFields(fields->isChecked()); });
    preview_->showFields(false);
    preview_->addOriginChoice(shown);
}

void TDlg100::addSearchPage(const Form& page)
{
    search_ = page.add(new LibrarySearchPage(false));
    connectList(search_->results());
    connect(&search_->results(), &EntryList::chosen, this, &TDlg100::ChargerSymbole);
    connect(search_, &LibrarySearchPage::searched, this, [this] {
        hovered_->setText(tr("[ Nombre de fichiers: %1 ]").arg(search_->results().count()));
    });
}

void TDlg100::addPreview(const Form& column)
{
    column.add(preview_, "SBP");
    preview_->setZoom({.value = 0.55, .min = 0.4, .max = 1.4, .step = 0.05});
    preview_->setMessage(tr("Cliquer dans la liste pour choisir\nun symbole\n\n"
                            "Cliquer ensuite ici pour agrandir le dessin\n\n"
                            "Les symboles peuvent se glisser-\ndéposer de la liste sur le schéma"));
    // A left click folds the lists away to give the drawing their room, and the next one brings
    // them back; without a symbol it does nothing, so the lists stay within reach.
    connect(preview_, &SymbolPreview::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton && preview_->symbol())
            lists_->setVisible(lists_->isHidden());
        else if (button == Qt::RightButton)
            preview_->nextGridMode();
    });

    const Form reminders = column.row();
    mirrorReminder_ = reminders.label(tr("Effet miroir")).named("PanMiroir");
    lengthReminder_ = reminders.label().named("PanLBr");
    reminders.stretch();
    showAsReminder(*mirrorReminder_);
    showAsReminder(*lengthReminder_);
}

void TDlg100::followChoices()
{
    Control(keepLength_).onChange([this] { showReminders(); });
    Control(ownDisplay_).onChange([this] { ActualiserAffichage(); });
    for (QCheckBox* box : displayed_)
        Control(box).onChange([this] { ActualiserAffichage(); });
    for (QCheckBox* box : {mirrorH_, mirrorV_}) {
        // Checking and unchecking both mirror `S` once about its origin: the second mirror undoes
        // the first, so `S` need not be read again and keeps its other changes.
        Control(box).onChange([this, box] {
            S.Miroir2D(S.Origine, box == mirrorH_);
            showReminders();
            ActualiserAffichage();
        });
    }
}

void TDlg100::connectList(EntryList& list)
{
    list.setDragEnabled(true);
    connect(&list, &EntryList::hovered, this,
            [this](const QString& path) { hovered_->setText(NomFichierSansExtension(path)); });
    connect(&list, &EntryList::doubleClickedOn, this, [this](const QString& path) {
        reload(path);
        accept();
    });
    connect(&list, &EntryList::dragStarted, this, [this, &list] {
        // A drag starts only for placing, and only when the loaded symbol is the one selected in
        // this list; otherwise `S` would be another symbol than the one under the mouse.
        if (Option.Mode != TModeDlg100::mPlacerSymbole || OldFile != list.selectedPath())
            return;
        DraggedItem item{
            .Objet = TObjetZV::zvSymbole, .Symbole = S, .origin = DragOrigin::symbolChooser};
        applyPlacingSize(item.Symbole, TailleSymbole());
        dragItem(list, std::move(item));
    });
}

// The constructor runs it last, since it uses widgets from several pages; the owner of a kept
// dialog runs it again. It does not itself reset the mirrors or the pin length, so these carry
// over from the last use.
void TDlg100::prepare(const SymbolRequest& request)
{
    Option = request;
    browser_->files().setSelectionMode(request.multiple ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
    // A click on the preview may have hidden them during the last use.
    lists_->show();
    browser_->InitLibrairies(false);
    search_->showLibraries();
    preview_->startWith(options_.TailleSymbole, request.ZoneUnite);
    if (const auto& wanted = request.PreSelection) {
        // "Diodes\led" is cut into the family "Diodes" and the name "led"; a text that cannot be
        // cut gives two empty parts.
        const CutText place = CouperAuPremierSeparateur(wanted->Fichier).value_or(CutText());
        browser_->select(wanted->Dossier, place.before, place.after);
    }
    showReminders();
    ActualiserAffichage();
    // Must follow `ActualiserAffichage`, whose `SetCaption` would write over this title.
    if (request.PreSelection && !request.wording.chosenBefore.isEmpty() && !OldFile.isEmpty())
        setWindowTitle(request.wording.chosenBefore + request.PreSelection->Fichier);
}

QStringList TDlg100::chosenNames() const
{
    QStringList names;
    for (const QString& path : browser_->files().selectedPaths())
        names << QFileInfo(path).dir().dirName() + '\\' + NomFichierSansExtension(path);
    return names;
}

int TDlg100::TailleSymbole() const
{
    return preview_->TailleSymbole();
}

int TDlg100::IndexDossierActuel() const
{
    // A result of the search may lie in another library than the one that is browsed.
    return libraryHolding(OldFile).value_or(browser_->IndexDossierActuel());
}

// Makes the file at `path` the current symbol, with the dialog's settings put on it. A path
// already loaded or no longer there leaves things as they are, so the user's changes to `S`
// survive a repeated choice.
void TDlg100::ChargerSymbole(const QString& path)
{
    if (path == OldFile || !QFileInfo::exists(path))
        return;
    try {
        // The path is noted after the read, so an exception leads to an empty `OldFile`, which
        // makes `ActualiserAffichage` keep the message and disable OK.
        S = readSymbolFile(path);
        OldFile = path;
    } catch (const Error& unreadable) {
        OldFile.clear();
        preview_->setMessage(tr("Aperçu non disponible") + "\n\n" + unreadable.message());
    }
    // Taken before `ActualiserAffichage` writes its choices into the same flags; afterwards this
    // is the record of what the file asked for.
    std::ranges::transform(displayFlagsOf(S), InfoSymbole.begin(), [](bool* on) { return *on; });
    // The new symbol comes as the file has it, while the boxes may still be checked from the one
    // before.
    for (const QCheckBox* mirror : {mirrorH_, mirrorV_}) {
        if (mirror->isChecked())
            S.Miroir2D(S.Origine, mirror == mirrorH_);
    }
    if (keepLength_->isChecked())
        ChangerBrocheLongueur(S, LongueurBroche);
    ActualiserAffichage();
}

// Empties `OldFile` first, or `ChargerSymbole` would take the same path for already loaded and
// return.
void TDlg100::reload(const QString& path)
{
    const QString wanted = path; // It may be `OldFile` itself.
    OldFile.clear();
    ChargerSymbole(wanted);
}

// Writes the display flags into `S` from the boxes or, when the file's own settings are chosen,
// from `InfoSymbole`, then redraws. Since the flags are set afresh from one source or the other,
// switching back and forth loses nothing.
void TDlg100::ActualiserAffichage()
{
    const bool own = ownDisplay_->isChecked();
    const auto flags = displayFlagsOf(S);
    for (int index = 0; index < displayFlagCount; ++index) {
        displayed_[index]->setEnabled(own);
        *flags[index] = own ? displayed_[index]->isChecked() : InfoSymbole[index];
    }
    displayed_.back()->setEnabled(own && NombreBrocheAlim(S) > 0);
    priorityPin_->setText(TexteBrochePrioritaire(S));
    okButton()->setEnabled(!OldFile.isEmpty());
    if (!OldFile.isEmpty())
        preview_->showSymbol(S);
    SetCaption();
}

void TDlg100::setPinLength(int length)
{
    if (OldFile.isEmpty())
        return;
    LongueurBroche = length;
    ChangerBrocheLongueur(S, length);
    showReminders();
    ActualiserAffichage();
}

void TDlg100::editPins()
{
    if (OldFile.isEmpty())
        return;
    // The sort is done in `S` itself, before the table takes its pins, and so remains when the
    // table is cancelled.
    TrierBrocheParNumero(S);
    if (TDlg128(this, S.LBr, S.Divers.Fichier.Fichier).run())
        ActualiserAffichage();
}

void TDlg100::showReminders()
{
    const QString length = millimetreText(LongueurBroche) + " mm";
    keptLength_->setText(keepLength_->isChecked() ? tr("Longueur: ") + length
                                                  : tr("[non mémorisé)"));
    lengthReminder_->setText(tr("Broche: ") + length);
    lengthReminder_->setVisible(keepLength_->isChecked());
    mirrorReminder_->setVisible(mirrorH_->isChecked() || mirrorV_->isChecked());
    for (QCheckBox* box : {mirrorH_, mirrorV_}) {
        QFont font = box->font();
        font.setBold(box->isChecked());
        box->setFont(font);
        // Starts from a default palette each time, so an unchecked box loses the warning colour.
        QPalette colours;
        if (box->isChecked())
            colours.setColor(QPalette::WindowText, theme::error);
        box->setPalette(colours);
    }
}

void TDlg100::SetCaption()
{
    const QString info = OldFile.isEmpty() ? QString() : TexteInfo_sansGNF(S, 2);
    const QString selecting =
        Option.IndiceBouton > 0
            ? tr("Sélectionner un symbole - Bouton n° %1").arg(Option.IndiceBouton)
            : tr("Sélectionner un symbole");
    if (Option.Mode == TModeDlg100::mSelectionnerSymbole)
        setWindowTitle(info.isEmpty() ? selecting : selecting + ": " + info);
    else if (Option.Mode == TModeDlg100::mRemplacerSymbole)
        setWindowTitle(tr("Remplacer le symbole:  ") + info);
    else
        setWindowTitle(tr("Placer un symbole:  ") + info);
}

// Opens the file selected in the list of the current tab, which need not be the loaded one; on the
// tabs without a list it does nothing.
void TDlg100::editInPlenor()
{
    const int tab = tabs_->currentIndex();
    if (tab != libraryTab && tab != searchTab)
        return;
    const EntryList& list = tab == libraryTab ? browser_->files() : search_->results();
    if (list.selectedPath().isEmpty())
        AfficherMessage(tr("Aucun symbole sélectionné"));
    else
        openInSymbolEditor(list.selectedPath());
}

void TDlg100::toggleWindowSize()
{
    constexpr double reduction = 0.75;
    // Flipped first, so below it tells the state to reach. From 1040 by 540 the window goes to 780
    // by 405, and dividing by the same factor brings it back; a size set by hand is scaled
    // likewise.
    TailleNormale = !TailleNormale;
    resize(TailleNormale ? size() / reduction : size() * reduction);
    windowSize_->setText(TailleNormale ? tr("Taille -") : tr("Taille +"));
}

// Writes the keys that the constructor reads back: the browser's under "UserW1", the pin length in
// hundredths of a millimetre, and the selected file's bare name, by which the entry is selected
// again.
void TDlg100::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    browser_->save(state, "UserW1");
    state.EcrireEntier("LBr", LongueurBroche);
    state.EcrireTexte("FLB", NomFichierSansExtension(browser_->files().selectedPath()));
}

} // namespace quimbel
