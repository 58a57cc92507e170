/*
 * Takes each save of a window's document through EnregistrerFichier: checks, write, new name, then
 * the numbered copy. MenuFichierSauver first asks what must be asked before the document's own
 * file is overwritten, and hands a document without a file to MenuFichierSauverSous, which picks
 * the path and the format. The hooks of DocumentFormat supply what differs between kinds of
 * documents; apart from write, which must be set, they are tested before use. Fermer builds on the
 * same path and adds the copy of the day.
 */
#include "core/editor/files/document_saver.h"

#include "core/editor/host/edit.h"
#include "core/editor/window/editor_window.h"
#include "core/foundation/error.h"
#include "core/foundation/files/backup_copies.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/files/lock_file.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/files/save_trace.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QFileInfo>

namespace quimbel {

namespace {

// Index into saveFilter, counted from 0: 0 and 1 are the current formats, so 2 and 3 are the old
// ones.
constexpr int firstOldFormatFilter = 2;

bool confirmSavingOverBackup()
{
    return confirm(tr("Vous sauvegardez un fichier de sauvegarde BAK.\r\r"
                      "Il est conseillé de ne pas modifier ce fichier BAK initial\r"
                      "et de sauvegarder vos modifications dans un autre fichier.\r"
                      "( Menu Fichier - Sauvegarder sous )\r\rPoursuivre  ?"));
}

// Falls back to the document's own folder in three cases: option off, no setting, folder missing.
// Only the last one tells the user, since there the options ask for something that cannot be done.
QString dailyCopyFolder(const QString& document, const QString* backupFolder, bool useBackupFolder)
{
    if (!useBackupFolder || !backupFolder)
        return folderOf(document);
    if (QFileInfo(*backupFolder).isDir())
        return *backupFolder;
    AfficherMessage(tr("Option / Sauvegarde: Sauvegarder une copie par jour: \r\r"
                       "Le dossier de sauvegarde défini dans les options n'existe pas.\r( %1 )\r\r"
                       "La sauvegarde est donc réalisée dans le dossier\r"
                       "du fichier actuellement en cours d'édition: \r%2")
                        .arg(*backupFolder, folderOf(document)));
    return folderOf(document);
}

} // namespace

DocumentSaver::DocumentSaver(EditorWindow& window, DocumentFormat format, bool isModel)
    : window_(window), format_(std::move(format)), isModel_(isModel)
{
}

const QString& DocumentSaver::fileName() const
{
    return window_.fileName();
}

bool DocumentSaver::MenuFichierSauver(bool showWait)
{
    if (window_.isNewFile())
        return MenuFichierSauverSous();
    if (ExtensionEgale(fileName(), ".bak") && !confirmSavingOverBackup())
        return false;
    if (format_.confirmSave && !format_.confirmSave())
        return false;
    // The dereference is valid because overwritesCutFile is true only when readCutShort holds a
    // value.
    if (overwritesCutFile() && !confirmSavingOverCutShort(*window_.readCutShort()))
        return false;
    return EnregistrerFichier(fileName(), showWait);
}

// A cut read from another path does not count: only writing over the very file that was cut short
// would lose the rest of it.
bool DocumentSaver::overwritesCutFile() const
{
    const std::optional<CutShort>& cut = window_.readCutShort();
    return !window_.isNewFile() && cut && isSameFile(cut->path, fileName());
}

bool DocumentSaver::MenuFichierSauverSous()
{
    // Goes in as the filter selected at first and comes back as the one the user chose.
    int filter = isModel_ ? 1 : 0;
    const auto path = chooseFileToSave(
        &window_,
        {.filter = format_.saveFilter,
         .folder = isModel_ ? format_.modelFolder : format_.folder,
         .fileName = format_.proposedName ? format_.proposedName(fileName()) : fileName(),
         .filterIndex = filter},
        &filter);
    if (!path)
        return false;

    // Taken before the write, because a successful save renames the window. Empty means that there
    // was no file, so there is no lock to remove and no pictures to bring along.
    const QString oldPath = window_.isNewFile() ? QString() : fileName();
    const std::function<void()> formerFormat =
        format_.chooseFormat ? format_.chooseFormat(filter >= firstOldFormatFilter) : nullptr;
    // The format has already been switched, as write depends on it; a failure must therefore
    // switch it back.
    if (!EnregistrerFichier(*path, true)) {
        if (formerFormat)
            formerFormat();
        return false;
    }

    // The lock follows the document to its new path, and only once the write has succeeded. A path
    // with another extension than the documents' own gets no lock.
    if (window_.options().VerifierOuvertureSimultane) {
        if (!oldPath.isEmpty())
            SupprimerFichierVerrou(oldPath);
        if (ExtensionEgale(*path, format_.extension))
            EcrireFichierVerrou(*path);
    }
    if (!oldPath.isEmpty())
        CopierImagesVersDossier(folderOf(oldPath));
    return true;
}

bool DocumentSaver::EnregistrerFichier(const QString& path, bool showWait)
{
    traceSave(SaveStep::Command);
    // A gesture still under way is given up, so that its half-made change is not written and the
    // save can open its own edit.
    if (window_.history().isEditing())
        window_.cancelGesture();
    if (!DossierFichierInscriptible(path, true))
        return false;
    if (format_.mayWrite && !format_.mayWrite())
        return false;

    window_.MemoriserVueAct();
    try {
        // The document keeps the grid and snap of its view; if the file cannot be written, the
        // edit puts back what it held.
        Edit save(window_, tr("Enregistrer"));
        if (format_.keepView)
            format_.keepView();
        std::optional<Progress> waiting;
        if (showWait)
            waiting.emplace(tr("Ecriture du fichier, un instant..."), Progress::Options{false});
        traceSave(SaveStep::Writing);
        format_.write(path);
        traceSave(SaveStep::Written);
        save.amendIfChanged(); // It belongs to the change that left the view so.
    } catch (const Error& error) {
        // By now the try block has unwound, so the progress display and the edit are gone before
        // the message appears.
        AfficherMessage(error.message(), MessageKind::Error);
        return false;
    }

    // The name must change first: the numbered copy is made from the file that fileName() gives.
    // If that copy fails, the save still counts as done.
    window_.markSavedAs(path);
    keepNumberedCopy();
    return true;
}

// Copies the file on disk, not the document in memory, so it must run after the write.
void DocumentSaver::copyTo(const QString& target)
{
    if (DossierFichierInscriptible(target, true) && !copyFileOver(fileName(), target))
        AfficherMessage(tr("La copie de sauvegarde n'a pas pu être écrite:\r%1").arg(target));
}

void DocumentSaver::keepNumberedCopy()
{
    const auto& backup = window_.options().Bak;
    copyTo(SauvegarderCopiesBak(fileName(), ExtensionSansPoint(format_.extension),
                                format_.backupFolder ? *format_.backupFolder : QString(),
                                backup.Creer ? backup.Nombre : 0,
                                backup.UseAutreDir && format_.backupFolder));
}

void DocumentSaver::SauvegardeJournaliere()
{
    // A document that has no file on disk has nothing to copy.
    if (window_.isNewFile() || !QFileInfo::exists(fileName()))
        return;
    QString day = formatDateTime(OptionDossier.FormatDate, QDateTime::currentDateTime());
    // Slashes in the date format would be read as folders: day/month becomes day-month.
    day.replace('/', '-').replace('\\', '-');
    copyTo(dailyCopyFolder(fileName(), format_.backupFolder, window_.options().Bak.UseAutreDir) +
           NomFichierSansExtension(fileName()) + tr(" - Sauvegarde ") + day + format_.extension);
}

void DocumentSaver::CopierImagesVersDossier(const QString& oldFolder)
{
    if (!format_.pictures)
        return;
    // The window already bears its new name here, so this is the destination; hence the old folder
    // comes in as a parameter.
    const QString folder = folderOf(fileName());
    const auto [count, files] = format_.pictures();
    if (count == 0 || isSameFile(folder, oldFolder))
        return;

    TShFileOP copy;
    copy.FilesList = files;
    copy.Destination = folder;
    const QString question =
        tr("\r - Nombre d'images: %1\r - Nombre de fichier images: %2\r\r"
           "Copier également les fichiers images, dans le nouveau dossier ?\r( %3 )\r\r"
           "Rappel: Le Gestionnaire de liens (Menu Optimisation) permet\r"
           "également la gestion des liens et des fichiers images.")
            .arg(QString::number(count), QString::number(copy.FilesList.size()), folder);
    if (confirm(format_.picturesIntro + question))
        copy.Execute();
}

bool DocumentSaver::Fermer()
{
    if (window_.history().isModified()) {
        const Answer answer = AfficherMessage(
            tr("\"%1\"\r\rCe fichier a été modifié, mais pas sauvé.\r\rSauver ce fichier ?")
                .arg(fileName()),
            MessageKind::Confirmation, Buttons::YesNoCancel);
        // Declining to save also skips the daily copy, which is thus made only of a document that
        // is unmodified or has just been saved.
        if (answer == Answer::No)
            return true;
        // Cancelling, or a save that fails or is refused, keeps the window open.
        if (answer != Answer::Yes || !MenuFichierSauver())
            return false;
    }
    if (window_.options().Bak.UnParJour)
        SauvegardeJournaliere();
    return true;
}

} // namespace quimbel
