/*
 * Starts the window, keeps its settings and ties the library browser to the lists, labels and
 * drawing. OldRecherche says whether the folder list SLC_D or the results SLC_R is current, and
 * ListeCourante() gives that list to the rest of the class. Choosing a sub-folder fills SLC_D and
 * shows the grid; clicking a file loads it and shows it alone. A change of kind passes through
 * AppliquerLogiciel(), which renews the browser, search folders and buttons. Settings are read on
 * construction and written on closing.
 */
#include "symbol_viewer/window/viewer_window.h"

#include "core/editor/library/entry_list.h"
#include "core/editor/library/library_browser.h"
#include "core/editor/library/symbol_gallery.h"
#include "core/editor/online/library_folders_dialog.h"
#include "core/editor/online/program_actions.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/cutting.h"
#include "core/widgets/controls/number_field.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/dialog/file_chooser.h"
#include "symbol_viewer/display/info_bubble.h"
#include "symbol_viewer/display/info_rectangle.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QStackedWidget>

namespace quimbel::ombrix {

namespace {

const QString programName = "Ombrix";
const QString controlsSection = "Child";
constexpr int viewerVideoTopic = 19;
constexpr int viewerVideoPart = 1;
constexpr int searchFolderCount = 3;
const QSize firstSize(1280, 860);

DialogState controlStates()
{
    return DialogState(controlsSection, CheminFichierIni(SettingsFile::Options));
}

} // namespace

TChild::TChild() : ProgramWindow(programName), options_(readViewerOptions())
{
    setActions(programWindowActions(this, {TTypeCAO::caoZV, TTypeCAO::caoQH}, viewerVideoTopic,
                                    viewerVideoPart, [this] {
                                        // The advanced tab is reached by its index, and the panel
                                        // is shown first because it may be hidden.
                                        commandPanel_->show();
                                        tabs_->setCurrentIndex(2);
                                    }));
    resize(firstSize);
    const Form area = content();
    // The panel comes before the drawing area, which fixes both their order in the window and the
    // order of construction that the panel's signals rely on.
    commandPanel_ = area.add(buildCommandPanel());
    area.add(buildDrawingArea());
    restoreSettings();
    copyName_->setChecked(options_.CopierNomDansPP);
    showRectangle_->setChecked(options_.AfficherRect8Info);
    showBubble_->setChecked(options_.AfficherHint8Info);
    AppliquerLogiciel();
    // The viewer always starts on the whole list, whatever was left.
    allSymbols_->setChecked(true);
    // Called directly because the line above emits nothing if the whole list is already chosen,
    // and the controls and page must be set in either case.
    setMode(TModeVisu::mvTous);
    rectangle_->hide();
    bubble_->hide();
}

TChild::~TChild() = default;

void TChild::restoreSettings()
{
    const DialogState state = controlStates();
    state.RestaurerEtatControles(commandPanel_);
}

void TChild::saveSettings()
{
    if (!SauvegardeReglagesActive)
        return;
    options_.CopierNomDansPP = copyName_->isChecked();
    options_.AfficherRect8Info = showRectangle_->isChecked();
    options_.AfficherHint8Info = showBubble_->isChecked();
    try {
        // The options are written before the control states. If writing them fails, the states are
        // not tried; the message is shown and the window still closes.
        writeViewerOptions(options_);
        DialogState state = controlStates();
        state.SauverEtatControles(commandPanel_);
        state.save();
    } catch (const Error& error) {
        AfficherMessage(error.message());
    }
}

void TChild::closeEvent(QCloseEvent* event)
{
    saveSettings();
    ProgramWindow::closeEvent(event);
}

// An index such as IndiceSymbole has a meaning only for the list that was current when it was set,
// so callers check it against the list returned now.
const QStringList& TChild::ListeCourante() const
{
    return OldRecherche == TOldRecherche::orD ? SLC_D : SLC_R;
}

TSoft TChild::SoftDossier() const
{
    return kindQH_->isChecked() ? TSoft::QH : TSoft::ZV;
}

QString TChild::DossierRacine() const
{
    return browser_->DossierActuel();
}

void TChild::AppliquerLogiciel()
{
    const TSoft kind = SoftDossier();
    // Must be compared before setFolderKind() below, after which the two are equal. The flag is
    // not cleared here, so one change counts from then on.
    if (kind != browser_->folderKind())
        kindChanged_ = true;
    libraryButton_->setVisible(kind == TSoft::ZV);
    browser_->showNemaIecFilter(kind == TSoft::ZV);
    LireOptionDossier(kind);
    browser_->setFolderKind(kind);
    AfficherInfosDossiers();
    AfficherDossiersRecherche();
    // The footprints belong to the electronic schematics.
    const bool footprints = !kindChanged_ || kind == TSoft::QH;
    footprintButton_->setEnabled(footprints);
    journalButton_->setEnabled(footprints);
    DessinerSymboles();
}

void TChild::ChoisirSousDossier()
{
    OldRecherche = TOldRecherche::orD;
    // The list must be filled before the mode changes: checking the button below can run
    // setMode(), which draws ListeCourante() at once.
    SLC_D = browser_->files().paths();
    LabDir2->setText(fileNameOf(EnleverAntiSlashFinal(browser_->Dossier())));
    allSymbols_->setChecked(true);
    gallery_->setPaths(SLC_D);
    AfficherNomLibrairie();
    AfficherNombreSymboles(int(SLC_D.size()));
    DessinerSymboles();
}

void TChild::FLBClick(const QString& path)
{
    OldRecherche = TOldRecherche::orD;
    SLC_D = browser_->files().paths();
    // Switching first makes the single view current, so that AfficherChampsSymbole() below shows
    // the fields; in grid mode it would clear them.
    oneSymbol_->setChecked(true);
    ChargerSymbole(path);
    // Writes the symbol's name into LabSym1, which the clipboard copy below then reads, so this
    // order must be kept.
    AfficherSymboleIndice(browser_->files().currentRow());
    AfficherChampsSymbole();
    if (options_.CopierNomDansPP)
        QApplication::clipboard()->setText(LabSym1->text());
    // The difference of the widths puts the bubble against the right edge, at the top.
    showInformation(path, {drawing_->width() - bubble_->width(), 0});
}

void TChild::BtnActuClick()
{
    browser_->refresh();
}

void TChild::BtnLibClick()
{
    // Nothing is reloaded unless the dialog reports success. The folder options are then read
    // again before the browser rebuilds its libraries, and the library that was open is opened
    // again.
    if (TDlgConfigLib(this).run()) {
        LireOptionDossier(SoftDossier());
        browser_->InitLibrairies(false);
        browser_->openLibrary(browser_->IndexDossierActuel());
        AfficherInfosDossiers();
    }
}

void TChild::ChoisirDossierX()
{
    const auto folder = SelectionnerDir(this, options_.DossierX);
    // A cancelled choice keeps the former folder. A new one takes effect at once, but
    // saveSettings() is what writes it to the options file.
    if (!folder)
        return;
    options_.DossierX = *folder;
    browser_->setExtraFolder(options_.DossierX);
    AfficherInfosDossiers();
    browser_->openLibrary(extraLibrary);
}

void TChild::AfficherNomLibrairie()
{
    const int library = browser_->IndexDossierActuel();
    // The extra folder has no title. The tab then returns to its plain name and the library label
    // shows the root folder instead.
    const auto title =
        library == extraLibrary ? std::nullopt : libraryTitle(library, SoftDossier());
    tabs_->setTitle(0, title.value_or(tr("Dossier")));
    LabDir0->setText(title.value_or(DossierRacine()));
    LabDir1->setText(DossierRacine());
}

void TChild::AfficherInfosDossiers()
{
    // The count of numbered libraries, 3, is also the index of the extra folder, which follows
    // them at 0 to 2.
    searchFolderLabels_[searchFolderCount]->setText(TexteOuMentionVide(options_.DossierX));
    searchBoxes_[searchFolderCount]->setEnabled(!options_.DossierX.isEmpty());
}

void TChild::AfficherDossiersRecherche()
{
    for (int number = 1; number <= searchFolderCount; ++number) {
        QCheckBox* box = searchBoxes_[number - 1];
        const QString folder = libraryFolder(number, SoftDossier());
        searchFolderLabels_[number - 1]->setText(TexteOuMentionVide(folder));
        box->setEnabled(!folder.isEmpty());
        // A disabled box can still be checked, so it is unchecked too; otherwise the test for at
        // least one chosen folder would count it.
        if (folder.isEmpty())
            box->setChecked(false);
    }
}

void TChild::AfficherNombreSymboles(int count)
{
    LabNb->setText("[ " + QString::number(count) + " ]");
}

void TChild::AfficherSymboleIndice(int index)
{
    const QStringList& list = ListeCourante();
    const bool within = index >= 0 && index < list.size();
    setWindowTitle(within ? list[index] : programName);
    if (!within) {
        // Search results may each lie in a different folder, so all the labels are cleared. In the
        // folder list the folder is common to every file, and only the symbol's name goes.
        if (OldRecherche == TOldRecherche::orR)
            for (QLabel* label : {LabDir1, LabDir2, LabSym1, LabSym2})
                label->clear();
        else
            LabSym1->clear();
        return;
    }
    if (OldRecherche == TOldRecherche::orD) {
        LabSym1->setText(NomFichierSansExtension(list[index]));
        return;
    }
    const QFileInfo file(list[index]);
    for (const SearchFolder& folder : searchFolders())
        if (!folder.folder.isEmpty() && list[index].startsWith(folder.folder, Qt::CaseInsensitive))
            LabDir1->setText(folder.folder);
    // For "C:/Lib/Diodes/D1.xsy" the sub-folder is "Diodes" and the name "D1". completeBaseName()
    // cuts only the last extension, so "D1.a.xsy" gives "D1.a".
    LabDir2->setText(file.dir().dirName());
    LabSym1->setText(file.completeBaseName());
}

void TChild::AfficherChampsSymbole()
{
    const auto& symbol = view_->symbol();
    // The grid has no single symbol to describe, and a failed load leaves none, so the label is
    // emptied in both cases.
    if (ModeVisu == TModeVisu::mvTous || !symbol) {
        LabSym2->clear();
        return;
    }
    const auto field = [&](int number) { return TexteOuMentionVide(symbol->Champ[number].Text); };
    // Fields "R1" and "10k" give "R1 / 10k"; kind QH adds the third field after another slash. An
    // empty field is passed through TexteOuMentionVide() so that its place is kept.
    QString text = field(1) + " / " + field(2);
    if (SoftDossier() == TSoft::QH)
        text += " / " + field(3);
    LabSym2->setText(text);
}

void TChild::copyList()
{
    QString text;
    // Every name is followed by a carriage return, the last included: A.xsy and B.xsy give
    // "A\rB\r". An empty list puts an empty text on the clipboard.
    for (const QString& path : SLC_D)
        text += NomFichierSansExtension(path) + '\r';
    QApplication::clipboard()->setText(text);
}

} // namespace quimbel::ombrix
