/*
 * Manages a generator's named settings files in one folder: listing, opening, saving and deleting
 * them. It knows nothing of the settings themselves; the load and save callbacks move them between
 * the dialog and a DialogState bound to a file. Two notions must be kept apart: the file selected
 * in the list, which the open and delete buttons use, and the active file, set only by open(),
 * which the plain save button writes to.
 */
#include "core/editor/dialogs/reports/settings_files_page.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/widgets/controls/elided_label.h"
#include "core/widgets/dialog/dialog_state.h"
#include "core/widgets/dialog/file_chooser.h"
#include "core/widgets/form/form.h"

#include <QDir>
#include <QFile>

namespace quimbel {

// The argument is moved into files_ first, so the body must read files_ and not files.
SettingsFilesPage::SettingsFilesPage(SettingsFiles files) : files_(std::move(files))
{
    const Form form(this);
    form.heading(tr("Sauvegarde des réglages du dialogue")).named("Label37");
    form.row(tr("Réglage actuel"))
        .add(new ElidedLabel("( " + files_.folder + " )", Qt::ElideMiddle), "LabFLB");
    // The label's name comes from the extension without its point: ".zvdl" gives "LabZVDL".
    activeName_ =
        form.info("Lab" + files_.extension.mid(1).toUpper(), tr("Réglage actif"), tr("- Aucun -"));
    list_ = form.list("FLB", tr("Réglages disponibles")).transient().unreported();
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { openSelected(); });
    addButtons(form);
    refresh();
}

// The first row serves the settings folder and the active file; the second goes through file
// choosers and can reach other folders.
void SettingsFilesPage::addButtons(const Form& form)
{
    const Form listed = form.row();
    listed.button(
        "BitBtn7", tr("Ouvrir"), [this] { openSelected(); }, "document-open");
    listed.button(
        "BitBtn8", tr("Sauver"), [this] { saveActive(); }, "document-save");
    listed.button(
        "BitBtn9", tr("Supprimer"), [this] { deleteSelected(); }, "edit-delete");
    listed.stretch();
    form.heading(tr("Autre dossier")).named("Label39");
    const Form files = form.row();
    files.button(
        "BitBtn4", tr("Ouvrir..."), [this] { openChosen(); }, "document-open");
    files.button(
        "BitBtn6", tr("Sauver sous..."), [this] { saveUnderName(); }, "document-save-as");
    files.stretch();
}

// Reads the folder afresh, which also drops the current selection. The entries are bare file
// names, so selectedFile() has to put the folder back in front.
void SettingsFilesPage::refresh()
{
    list_->clear();
    const QDir folder(files_.folder);
    // The mask is the extension in either case; the file system decides how names match it.
    const QStringList masks{'*' + files_.extension.toLower(), '*' + files_.extension.toUpper()};
    list_->addItems(folder.entryList(masks, QDir::Files, QDir::Name));
}

// An empty result means that nothing is selected; callers test for it before they use the path.
QString SettingsFilesPage::selectedFile() const
{
    const QListWidgetItem* item = list_->currentItem();
    return item ? AjouterSeparateurChemin(files_.folder) + item->text() : QString();
}

void SettingsFilesPage::open(const QString& path)
{
    active_ = path;
    activeName_->setText(fileNameOf(path));
    files_.load(DialogState(files_.section, path));
}

// The callback fills the state, and state.save() then stores it. The list is read again because
// the file may be new in the folder; one saved elsewhere does not appear in it.
void SettingsFilesPage::saveAs(const QString& path)
{
    DialogState state(files_.section, path);
    files_.save(state);
    state.save();
    refresh();
}

void SettingsFilesPage::openChosen()
{
    const FileRequest request{
        .filter = files_.filter, .folder = files_.folder, .defaultSuffix = files_.extension};
    // Cancelling gives no path and changes nothing. A file chosen in another folder becomes active
    // without being listed.
    if (const auto path = chooseFileToOpen(window(), request))
        open(*path);
}

void SettingsFilesPage::openSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty())
        AfficherMessage(tr("Il faut sélectionner un fichier"));
    else
        open(path);
}

// Writes to the active file, whatever is selected in the list. A file that has vanished is
// reported and not created again.
void SettingsFilesPage::saveActive()
{
    if (active_.isEmpty())
        AfficherMessage(tr("Aucun fichier Réglage actif"));
    else if (!QFile::exists(active_))
        AfficherMessage(active_ + ": " + tr("Ce fichier est introuvable"));
    else
        saveAs(active_);
}

void SettingsFilesPage::saveUnderName()
{
    const FileRequest request{.filter = files_.filter,
                              .folder = files_.folder,
                              .fileName = fileNameOf(active_),
                              .defaultSuffix = files_.extension};
    // The extension matters for more than looks: refresh() lists only names that end in it.
    if (const auto path = chooseFileToSave(window(), request))
        saveAs(AjouterExtension(*path, files_.extension));
}

void SettingsFilesPage::deleteSelected()
{
    const QString path = selectedFile();
    if (path.isEmpty()) {
        AfficherMessage(tr("Il faut sélectionner un fichier"));
        return;
    }
    // For "/r/a.zvdl" the question shows either the whole path or just "a.zvdl", as the
    // generator's settings ask.
    const QString shown = files_.deletionShowsPath ? path : fileNameOf(path);
    const QString question = shown + ": \r\r" +
                             tr("Ce fichier Réglage va être définitivement supprimé") + ".\r\r" +
                             tr("Poursuivre  ?");
    if (!confirm(question))
        return;
    // An active file deleted stays shown as active; saving into it then says it is gone.
    QFile::remove(path);
    refresh();
}

} // namespace quimbel
