/*
 * Runs a dialog for finding a symbol, drawn alone in a preview or with the rest of its list in a
 * gallery. The browser and the search page give their file lists to `showList` or `showOne`;
 * `showMode` then sets the view, the captions and the OK button to the choices made. `read` sets
 * `Sc` and `OldFile`, which stand for the symbol that is picked. Moving over a gallery cell
 * changes the labels and the information card but not that symbol; a left click reads the file
 * under the mouse and accepts.
 */
#include "core/editor/library/dialogs/symbol_search_dialog.h"

#include "core/editor/library/dialogs/library_preview.h"
#include "core/editor/library/dialogs/symbol_info_panel.h"
#include "core/editor/library/entry_list.h"
#include "core/editor/library/library_search_page.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/editor/view/paint_settings_of.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/symbol_libraries.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/foundation/text/cutting.h"
#include "core/model/symbol/symbol_file.h"
#include "core/model/symbol/symbol_library.h"
#include "core/widgets/dialog/view_snapshot.h"

#include <QLayout>
#include <QMenu>
#include <QStackedWidget>

namespace quimbel {

namespace {

constexpr int commandPanelHeight = 235;

QString familyOfFile(const QString& path)
{
    return fileNameOf(EnleverAntiSlashFinal(folderOf(path)));
}

/// By its family and name, or by its name alone in any family.
std::optional<QString> TrouverFichierSymbole(const TDossierFichier& place)
{
    // Tries the place as given. After that, a `Fichier` that names its family itself is looked up
    // as it stands, while a bare name is looked for in the families one by one, and the first that
    // has it wins.
    if (const auto found = findSymbolFile(place.PathName()))
        return found;
    if (CouperAuPremierSeparateur(place.Fichier))
        return findSymbolFile(place.Fichier);
    for (const QString& family : ListerSousDossiersSymboles(programProfile().symbolLibraries)) {
        const TDossierFichier other{fileNameOf(EnleverAntiSlashFinal(family)), place.Fichier};
        if (const auto found = findSymbolFile(other.PathName()))
            return found;
    }
    return {};
}

void followFirstWebLink(const QString& path)
{
    const QString text = readSymbolFile(path).LienExterne.Internet1;
    if (const auto address = ExtraireLienWeb(text))
        OuvrirNavigateur(*address);
    else if (text.isEmpty())
        AfficherMessage(path + ": \r\r" + tr("Lien internet vide") + '.');
    else
        AfficherMessage(path + ": \r\r" + text + ": " + tr("Lien internet non valide") + '.');
}

} // namespace

TDlg148::TDlg148(QWidget* parent, EditorOptions& options, TZoneUnite units)
    : FormDialog(parent, "Dlg148", tr("Chercher un symbole")), options_(options),
      browser_(new LibraryBrowser(u'F')), preview_(new LibraryPreview(options)),
      gallery_(new SymbolGallery({.settings = paintSettingsOf(options)}))
{
    setHelpTopic("Dlg148_ChercherSymbole");
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    const Form commands = form().row();
    commands_ = commands;
    addPages(commands);
    addViewChoices(commands);
    addOriginLabels(commands);
    commands_->setFixedHeight(commandPanelHeight);
    addPreviews();
    addLibraryButtons(*this, *browser_);
    resize(1180, 680);

    rememberState({.placement = true});
    // The lists are connected before `restore`, so whatever choice it signals reaches the
    // handlers, and `showMode` ends the set-up by matching the view to the result.
    connectLists();
    // `one_` needs no entry: it and `all_` are a radio pair, so switching between them changes
    // `all_` too.
    for (QWidget* choice : std::array<QWidget*, 5>{all_, perRow_, names_, folders_, numbers_})
        onAnyChange(choice, [this] { showMode(); });
    search_->showLibraries();
    preview_->startWith(options.TailleSymbole, units);
    browser_->restore(state(), "UserW2", 200);
    showMode();
}

void TDlg148::addPages(const Form& row)
{
    TJppPageControl* tabs = row.tabs("JPP");
    setTransient(tabs);
    tabs->setMinimumWidth(450);
    tabs->page(tr("Dossier")).add(browser_);
    // `showList` uses `info_`, which `addPreviews` creates later, so the browser must announce no
    // library before then.
    connect(browser_, &LibraryBrowser::libraryChanged, this, [this, tabs] {
        tabs->setTitle(0, libraryTitle(browser_->IndexDossierActuel()).value_or(tr("Dossier")));
        showList(browser_->files());
    });
    search_ = tabs->page(tr("Recherche")).add(new LibrarySearchPage(true));

    const Form preferences = tabs->page(tr("Préférences"));
    const auto card = preferences.check("CBIF", tr("Afficher le rectangle jaune d'information"),
                                        options_.Dlg148PanIF);
    card.transient().onChange([this, card] {
        options_.Dlg148PanIF = card->isChecked();
        info_->hide();
    });
    preview_->addOriginChoice(preferences);
}

void TDlg148::addViewChoices(const Form& row)
{
    const Form view = row.group(tr("Afficher"));
    one_ = view.radio("RB1", tr("Un symbole"));
    all_ = view.radio("RB2", tr("Tous"));
    const Form cells = view.indented();
    perRow_ = cells.number("SN1", tr("Nb de symbole "),
                           {.min = 1, .max = 50, .value = 8, .unit = tr("/ ligne")});
    names_ = cells.check("CBNom", tr("Afficher le nom"), true);
    folders_ = cells.check("CBDossier", tr("Afficher le dossier")).enabledBy(names_);
    numbers_ = cells.check("CBNumero", tr("Numéroter")).enabledBy(names_);
    enableWhen(all_, perRow_, names_);
}

void TDlg148::addOriginLabels(const Form& row)
{
    const Form column = row.column();
    const Form choices = column.row();
    preview_->addSizeChoice(choices.group(tr("Taille")), Qt::Vertical);
    const Form grid = choices.group(tr("Grille"));
    preview_->addGridChoices(grid, "RBG");
    gridChoices_ = grid;

    const auto origin = [labels = column.column()](const char* name, const QString& caption) {
        QLabel* label = labels.info(name, caption, tr("[Non sélectionné]"));
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->parentWidget()->layout()->setSpacing(4);
        return label;
    };
    libraryLabel_ = origin("LabDir0", tr("Librairie:"));
    folderLabel_ = origin("LabDir1", tr("Dossier:"));
    familyLabel_ = origin("LabDir2", tr("Sous-dossier:"));
    symbolLabel_ = origin("LabSym", tr("Symbole:"));
}

void TDlg148::addPreviews()
{
    views_ = form().add(new QStackedWidget);
    views_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    views_->addWidget(preview_);
    views_->addWidget(gallery_);
    // A child of the stack but not one of its pages, so it floats over whichever view is shown.
    info_ = new SymbolInfoPanel(views_);

    constexpr double share = 0.8;
    preview_->setObjectName("SBP");
    preview_->setZoom({.value = share, .min = share, .max = share});
    preview_->showFields(false);
    connect(preview_, &SymbolPreview::clicked, this,
            [this](Qt::MouseButton button) { click(OldFile, button); });

    // The card's place is reckoned from the size of `views_`, so it is set again; in the gallery
    // the empty path hides it.
    connect(preview_, &SymbolPreview::resized, this,
            [this] { showInfoPanel(one_->isChecked() ? OldFile : QString()); });

    gallery_->setObjectName("Galerie");
    gallery_->Effacer(clSilver);
    connect(gallery_, &SymbolGallery::hovered, this, &TDlg148::hoverCell);
    connect(gallery_, &SymbolGallery::perRowChanged, perRow_, &TSaisieNombre::setValeurI);
    connect(gallery_, &SymbolGallery::pressed, this, [this](int cell, Qt::MouseButton button) {
        // Brings the labels to the pressed cell first, as the menu may save the picture under the
        // family's name shown there. Off the cells, `value` gives an empty path.
        hoverCell(cell);
        click(gallery_->paths().value(cell), button);
    });
}

void TDlg148::connectLists()
{
    connect(browser_, &LibraryBrowser::familyChosen, this, [this] {
        showList(browser_->files());
        all_->setChecked(true);
        // The final separator makes `familyOfFile` return this folder's name rather than its
        // parent's.
        AfficherInfoSymbole(AjouterSeparateurChemin(browser_->Dossier()));
    });
    connect(browser_, &LibraryBrowser::fileChosen, this,
            [this](const QString& path) { showOne(browser_->files(), path); });
    connect(search_, &LibrarySearchPage::searched, this, [this] { showList(search_->results()); });
    connect(&search_->results(), &EntryList::chosen, this,
            [this](const QString& path) { showOne(search_->results(), path); });
}

void TDlg148::preselect(const TDossierFichier& place)
{
    const auto path = place.Fichier.isEmpty() ? std::nullopt : TrouverFichierSymbole(place);
    // The family comes from the file that was found, since the search may have ended in another
    // than the one asked for. Nothing is selected when there is no file or no library holds it.
    if (const auto library = path ? libraryHolding(*path) : std::nullopt)
        browser_->select(*library, familyOfFile(*path), NomFichierSansExtension(*path));
}

int TDlg148::TailleSymbole() const
{
    return preview_->TailleSymbole();
}

void TDlg148::showList(const EntryList& list)
{
    gallery_->setPaths(list.paths());
    info_->hide();
}

// The order matters. The gallery needs the new list first, or `showMode` would not find `OldFile`
// in it and would read the list's first file instead. `showMode` is called outright because
// `setChecked` signals nothing when the button is checked already.
void TDlg148::showOne(const EntryList& list, const QString& path)
{
    showList(list);
    read(path);
    one_->setChecked(true);
    showMode();
}

void TDlg148::showMode()
{
    const bool one = one_->isChecked();
    // Coming from the gallery, the symbol read last may belong to an earlier list, so the first of
    // this one is read. An empty list gives an empty path, for which `read` has its own message.
    if (one && !gallery_->paths().contains(OldFile))
        read(gallery_->paths().value(0));
    views_->setCurrentIndex(one ? 0 : 1);
    gridChoices_->setEnabled(one);
    okButton()->setEnabled(one && !OldFile.isEmpty());
    if (const auto count = perRow_->number())
        gallery_->setNbSymboleParLigne(int(*count));

    SymbolGallery::Captions captions{.share = folders_->isChecked() ? 1.0 / 30 : 1.0 / 20};
    if (names_->isChecked())
        captions.text = std::bind_front(&TDlg148::cellCaption, this);
    gallery_->setCaptions(captions);
    if (one)
        AfficherInfoSymbole(OldFile);
    showInfoPanel(one ? OldFile : QString());
}

// `OldFile` is set again after success alone, so while it is not empty it names the file in `Sc`.
// Clearing it first means that `path` must not be a reference to `OldFile`.
bool TDlg148::read(const QString& path)
{
    OldFile.clear();
    try {
        Sc = readSymbolFile(path);
    } catch (const Error& unreadable) {
        preview_->setMessage(path.isEmpty()
                                 ? tr("Dossier sans symbole")
                                 : tr("Aperçu non disponible") + "\n\n" + unreadable.message());
        return false;
    }
    OldFile = path;
    preview_->showSymbol(Sc);
    return true;
}

// Cells count from 0 and captions from 1: a symbol "led" in the first cell becomes "1-led".
QString TDlg148::cellCaption(int cell, const TSymbole& symbol) const
{
    const TDossierFichier& place = symbol.Divers.Fichier;
    const QString name = folders_->isChecked() ? place.PathName() : place.Fichier;
    return numbers_->isChecked() ? QString::number(cell + 1) + '-' + name : name;
}

void TDlg148::AfficherInfoSymbole(const QString& path)
{
    setWindowTitle(path.isEmpty() ? tr("Chercher un symbole") : path);
    symbolLabel_->setText(NomFichierSansExtension(path));
    if (path.isEmpty())
        return;
    const int library = libraryHolding(path).value_or(browser_->IndexDossierActuel());
    libraryLabel_->setText(libraryTitle(library).value_or(libraryFolder(library)));
    folderLabel_->setText(CheminCourtDossier(libraryFolder(library)));
    familyLabel_->setText(familyOfFile(path));
}

void TDlg148::showInfoPanel(const QString& path, std::optional<QPoint> at)
{
    constexpr int inset = 5;
    // Filled before it is placed, because filling changes the card's size, on which `room`
    // depends.
    const bool shown = options_.Dlg148PanIF && !path.isEmpty() && info_->RemplirInfoSymbole(path);
    const QSize room = views_->size() - info_->size() - QSize(inset, inset);
    // Without `at` the card goes to the top right. In views of 1000 by 500, a card of 200 by 100
    // leaves 795 by 395: it lands at (795, 5), and one wanted at y 450 is held at 395. The lower
    // bound of 0 serves a card larger than the view.
    const QPoint wanted = at.value_or(QPoint(room.width(), inset));
    info_->move(std::max(0, std::min(wanted.x(), room.width())),
                std::max(0, std::min(wanted.y(), room.height())));
    info_->setVisible(shown);
    info_->raise();
}

void TDlg148::hoverCell(int cell)
{
    const QString path = gallery_->paths().value(cell);
    // A negative cell has no path, so the card is hidden and the box of cell 0 merely stands in
    // for a position.
    const QRect box = gallery_->cellRect(std::max(cell, 0));
    AfficherInfoSymbole(path);
    showInfoPanel(path, box.topLeft() + QPoint(box.width(), box.height()) * 0.8);
}

// A left click picks the file, read afresh, and accepts if that succeeds; a right click opens the
// menu even without a file, for its general commands.
void TDlg148::click(const QString& path, Qt::MouseButton button)
{
    const QString clicked = path; // It may be `OldFile` itself.
    if (button == Qt::RightButton)
        attempt([&] { showMenu(clicked); });
    else if (button == Qt::LeftButton && !clicked.isEmpty() && read(clicked))
        accept();
}

void TDlg148::showMenu(const QString& path)
{
    // A single & in a menu text would mark a shortcut letter, so those in the file's name are
    // doubled.
    const QString name = path.isEmpty() ? QString() : fileNameOf(path).replace('&', "&&") + ": ";
    const auto saveView = [this] {
        EnregistrerVueEnPNG(one_->isChecked() ? *preview_->viewport() : *gallery_->viewport(),
                            (one_->isChecked() ? symbolLabel_ : familyLabel_)->text());
    };
    QMenu menu(this);
    menu.addAction(name + tr("Ouvrir dans Plenor"), guarded([&] { openInSymbolEditor(path); }))
        ->setEnabled(!path.isEmpty());
    menu.addAction(name + tr("Suivre le lien Internet 1"),
                   guarded([&] { followFirstWebLink(path); }))
        ->setEnabled(!path.isEmpty());
    menu.addSeparator();
    menu.addAction(commands_->isHidden() ? tr("Afficher le volet de commande")
                                         : tr("Masquer le volet de commande"),
                   [this] { commands_->setVisible(commands_->isHidden()); });
    menu.addSeparator();
    menu.addAction(tr("Sauver l'image sous..."), guarded(saveView));
    menu.exec(QCursor::pos() - QPoint(50, 20));
}

// "UserW2" is the key that the constructor restores the browser from.
void TDlg148::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    browser_->save(state, "UserW2");
}

} // namespace quimbel
