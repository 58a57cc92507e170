/*
 * Runs the options dialog on two copies, options_ and suite_, taken from OptionsCourantes and
 * OptionDossier. OK passes through validate(), which stores the fields into the copies, then
 * apply(), which puts them in force and writes both files. Option sets are read into and written
 * from the same copies. The personal snaps take a detour through personalSnaps_ because their unit
 * differs: they are converted before the fields are loaded and converted back after they are
 * stored.
 */
#include "cabinet_editor/dialogs/options/options_dialog.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/options/options_file.h"
#include "core/editor/dialogs/options/palette_editor.h"
#include "core/editor/dialogs/options/reset_buttons.h"
#include "core/editor/dialogs/options/settings_reset.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"

#include <QFile>

namespace quimbel::mokran {

namespace {

FileRequest optionSetFiles(const QString& folder)
{
    return {.filter = tr("Sauvegarde des options Mokran MKOPT|*.mkopt"),
            .folder = folder,
            .defaultSuffix = "mkopt"};
}

} // namespace

TDlgOption::TDlgOption(TMDI& frame, int IndiceTabSheetActive)
    : FormDialog(nullptr, "DlgOption", tr("Options")), frame_(frame)
{
    setHelpTopic("Options");
    showPersonalSnaps();
    addPages();
    addResetButtons(
        *this, "Mokran", [this] { resetOptions(); }, [this] { resetAllPrograms(); },
        ResetAllWhen::NoOtherDialog);
    folders_.refresh();
    pages()->SelectionnerTabSheet(IndiceTabSheetActive);
}

void TDlgOption::showPersonalSnaps()
{
    constexpr double hundredths = 100;
    // 250 hundredths are shown as 2.5 mm, and keepPersonalSnaps() turns 2.5 back into 250.
    personalSnaps_ = {options_.AGPerso.Accro1 / hundredths, options_.AGPerso.Accro2 / hundredths};
}

void TDlgOption::keepPersonalSnaps()
{
    constexpr double hundredths = 100;
    options_.AGPerso = {personalSnaps_[0] * hundredths, personalSnaps_[1] * hundredths};
}

void TDlgOption::reload()
{
    showPersonalSnaps();
    load();
    folders_.refresh();
    palette_->reset();
}

void TDlgOption::saveOptionSet()
{
    if (!validateFields())
        return;
    // The fields are stored only once a path is chosen, so cancelling the file box leaves options_
    // as it was.
    if (const auto path = chooseFileToSave(this, optionSetFiles(options_.DossierMKOPT))) {
        store();
        keepPersonalSnaps();
        options_.DossierMKOPT = folderOf(*path);
        EcrireOptionsMK(*path, options_);
    }
}

void TDlgOption::openOptionSet()
{
    const auto path = chooseFileToOpen(this, optionSetFiles(options_.DossierMKOPT));
    if (!path)
        return;
    // Into the dialog: OK puts the set in force, Cancel forgets it.
    const QString folder = folderOf(*path);
    LireOptionsMK(*path, options_);
    // Set after the read, so the folder just used wins over the one the file may hold.
    options_.DossierMKOPT = folder;
    reload();
}

void TDlgOption::resetOptions()
{
    if (!confirm(tr("Initialiser TOUTES les options de ce logiciel ?")))
        return;
    // This program's file starts again; the suite's common file keeps the other programs'
    // settings, and only takes this program's default folders.
    InitialiserOptionsDefautMK(OptionsCourantes);
    InitialiserOptionDossier(OptionDossier, TSoft::MK);
    EnregistrerOptionsMK();
    EcrireOptionDossier();
    // The copies are taken again from the fresh defaults; otherwise a later OK would put the old
    // values back in force.
    options_ = OptionsCourantes;
    suite_ = OptionDossier;
    reload();
    emit frame_.optionsChanged();
}

void TDlgOption::resetAllPrograms()
{
    // Mokran's reset empties both settings folders of their ".ini" files, whoever wrote them.
    const QStringList files = settingsFolderFiles();
    const QString scope = tr("et donc ré-initialiser TOUTES les options, les barres d'outils, et "
                             "les sauvegardes des dialogues\rdes logiciels Zarvel, Mokran, "
                             "Plenor, Tessup, Bravik, Dusquel && Ombrix.");
    if (!confirmDeletingSettings(files, "Mokran", scope))
        return;
    frame_.keepSettingsDeleted();
    frame_.toolBars().reset();
    for (const QString& file : files)
        QFile::remove(file);
    reject();
    // Queued, so the frame closes once control is back in an event loop, not inside this button's
    // handler while the dialog is still ending.
    QMetaObject::invokeMethod(&frame_, &QWidget::close, Qt::QueuedConnection);
}

bool TDlgOption::validate()
{
    // store() fills personalSnaps_, so the conversion to hundredths has to come after it.
    store();
    keepPersonalSnaps();
    return palette_->mayBeLeft();
}

void TDlgOption::apply()
{
    keepPersonalSnaps();
    // Completed before the copy below, so the default font, the options in force and the file all
    // get the same font.
    CompleterPolice(options_.Police_User);
    setPoliceParDefaut(options_.Police_User);
    OptionsCourantes = options_;
    OptionDossier = suite_;
    EcrireOptionDossier();
    EnregistrerOptionsMK();
    if (options_.Bak.NbAnnul != OldNbNiveauAnnulation) {
        AfficherMessage(
            tr("Le nombre de niveaux d'annulation à changé.\r\r"
               "Ce changement sera pris en compte à la prochaine\rouverture d'un fichier."),
            MessageKind::Information);
    }
}

void editOptions(TMDI& frame, int page)
{
    // The result of run() is not looked at: the palettes are reloaded and the signal is sent after
    // Cancel too.
    TDlgOption(frame, page).run();
    loadPalettes();
    emit frame.optionsChanged();
}

} // namespace quimbel::mokran
