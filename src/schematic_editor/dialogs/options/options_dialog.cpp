/*
 * Runs the options dialog on two working copies, options_ and suite_, and moves them to and from
 * the globals OptionsCourantes and OptionDossier. validate() stores the fields in the copies, then
 * apply() has takeOver() publish them and saves the options. Opening a set or resetting goes the
 * other way: the globals change first and reload() brings copies and fields into line.
 */
#include "schematic_editor/dialogs/options/options_dialog.h"

#include "core/editor/dialogs/options/palette_editor.h"
#include "core/editor/dialogs/options/reset_buttons.h"
#include "core/editor/dialogs/options/settings_reset.h"
#include "core/editor/host/editor_host.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"
#include "schematic_editor/dialogs/options/wire_type_editor.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/options/options_file.h"

#include <QFile>

namespace quimbel::zarvel {

namespace {

FileRequest optionSetFiles()
{
    return {.filter = tr("Sauvegarde des options Zarvel ZVOPT|*.zvopt"),
            .folder = OptionsCourantes.DossierZVOPT,
            .defaultSuffix = "zvopt"};
}

} // namespace

TDlgOption::TDlgOption(TMDI& frame, int IndiceTabSheetActive)
    : FormDialog(nullptr, "DlgOption", tr("Options")), frame_(frame)
{
    setHelpTopic("Options");
    addPages();
    addResetButtons(
        *this, "Zarvel", [this] { resetOptions(); }, [this] { resetAllPrograms(); },
        ResetAllWhen::NoOtherDialog);
    // The folder rows are created by addPages(), so they can be refreshed only after it.
    folders_.refresh();
    pages()->SelectionnerTabSheet(IndiceTabSheetActive);
}

// The copies must be renewed before load(), which fills the fields from them.
void TDlgOption::reload()
{
    loadPalettes();
    options_ = OptionsCourantes;
    suite_ = OptionDossier;
    load();
    folders_.refresh();
    palette_->reset();
    wireTypes_->refresh();
}

void TDlgOption::takeOver()
{
    // The conductor type editor works directly on OptionsCourantes, so these two tables in
    // options_ may be out of date. They are fetched back first, or the assignment of the whole
    // options_ below would undo the user's conductor types.
    for (TOptionFil TOption::*table : {&TOption::Fil, &TOption::Cable}) {
        (options_.*table).CaracEcran = (OptionsCourantes.*table).CaracEcran;
        (options_.*table).CaracImp = (OptionsCourantes.*table).CaracImp;
    }
    CompleterPolice(options_.Police_User);
    setPoliceParDefaut(options_.Police_User);
    options_.ZVS.ModeSimulationActif = false;
    OptionsCourantes = options_;

    // Only the date format and the international settings are taken from suite_. Folders are
    // edited in OptionDossier itself, and copying all of suite_ would put the old ones back.
    OptionDossier.FormatDate = suite_.FormatDate;
    auto& locale = OptionDossier.International = suite_.International;
    for (const void* field : std::initializer_list<const void*>{
             &OptionDossier.FormatDate, &locale.Devise, &locale.Unicode, &locale.IndexCharSet})
        EcrireCleDossierCommun(field);
}

void TDlgOption::saveOptionSet()
{
    if (!validateFields())
        return;
    if (const auto path = chooseFileToSave(this, optionSetFiles())) {
        // The set is written from the current options, so the edits are taken over first. They
        // stay in force even if the dialog is then cancelled.
        store();
        OptionsCourantes.DossierZVOPT = options_.DossierZVOPT = folderOf(*path);
        takeOver();
        EcrireFichierOptions(*path);
    }
}

void TDlgOption::openOptionSet()
{
    if (const auto path = chooseFileToOpen(this, optionSetFiles())) {
        LireFichierOptions(*path);
        reload();
    }
}

void TDlgOption::resetOptions()
{
    if (!confirm(tr("Initialiser TOUTES les options de ce logiciel ?")))
        return;
    QFile::remove(CheminFichierIni(SettingsFile::Options));
    QFile::remove(CheminFichierIni(SettingsFile::Suite));
    InitialiserOptionsDefaut(OptionsCourantes);
    InitialiserOptionDossier(OptionDossier, TSoft::ZV);
    EnregistrerOptions();
    EcrireOptionDossier();
    reload();
}

void TDlgOption::resetAllPrograms()
{
    const QStringList files = suiteSettingsFiles();
    if (!confirmDeletingSettings(files, "Zarvel"))
        return;
    frame_.keepSettingsDeleted();
    for (const QString& file : files)
        QFile::remove(file);
    reject();
    // The queued call lets this handler return before the frame is closed.
    QMetaObject::invokeMethod(&frame_, &QWidget::close, Qt::QueuedConnection);
}

bool TDlgOption::validate()
{
    // Storing comes first because the Unicode test reads suite_. The question is asked only if
    // that setting differs from the one in force.
    store();
    return palette_->mayBeLeft() &&
           (suite_.International.Unicode == OptionDossier.International.Unicode ||
            confirm(tr("International / Unicode / Activer Unicode: Cette option est modifiée: \r\r"
                       " - Cet onglet s'applique à tous les logiciels ( Mokran, Plenor....)\r\r"
                       "Il faut redémarrer Zarvel pour appliquer les choix de cet onglet.\r\r"
                       "Poursuivre  ?")));
}

void TDlgOption::apply()
{
    takeOver();
    EnregistrerOptions();
    // takeOver() has already overwritten the global value, so the comparison needs the number kept
    // when the dialog was created.
    if (options_.Bak.NbAnnul != OldNbNiveauAnnulation) {
        AfficherMessage(
            tr("Le nombre de niveaux d'annulation à changé.\r\r"
               "Ce changement sera pris en compte à la prochaine\rouverture d'un fichier."),
            MessageKind::Information);
    }
}

void editOptions(TMDI& frame, int page)
{
    // The result of run() is not looked at: some changes act at once, so palettes and frame must
    // follow even after a cancel.
    TDlgOption(frame, page).run();
    loadPalettes();
    emit frame.optionsChanged();
}

void editOptions(const EditorHost& host, int page)
{
    // The cast is to a reference, so a host in another kind of window raises std::bad_cast.
    editOptions(dynamic_cast<TMDI&>(*host.widget()->window()), page);
}

} // namespace quimbel::zarvel
