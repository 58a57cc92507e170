/*
 * Carries out the operations on the ticked rows: open, copy, check, archive, and strip or move
 * their links. Each starts with anyChecked and asks its questions before a journal report is
 * opened, so a refusal leaves no report begun. Copying, checking and archiving run between
 * beginOperation and endOperation, while the two link operations build a list of changes and share
 * changeLinks. Folder and archive choices are kept in members and offered again next time.
 */
#include "core/editor/dialogs/links/link_manager_dialog.h"

#include "core/editor/host/edit.h"
#include "core/editor/host/editor_host.h"
#include "core/formats/zip/zip_files.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/runnable_files.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/links/file_copy.h"
#include "core/model/document/links/outside_file_report.h"
#include "core/widgets/dialog/file_chooser.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace quimbel {

namespace {

// Five ticked files open at once; the sixth brings the question.
constexpr int openingsWithoutQuestion = 5;

// Drops paths that are missing or are folders, and keeps the order and any duplicates of the rest.
// The result can be empty.
QStringList existingFiles(const std::vector<QString>& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile())
            files << path;
    }
    return files;
}

} // namespace

// Tells the user when nothing is ticked, so callers just return. A true result also guarantees the
// first row that confirmChange and the link examples take with front().
bool TDlg162::anyChecked()
{
    if (!checkedRows().empty())
        return true;
    AfficherMessage(tr("Il faut cocher au minimum un fichier."));
    return false;
}

// Records the selection and the filter as they stand in the controls, so it must run before
// anything refills the list. The STN kind is passed over when its box was not created.
void TDlg162::reportChoices()
{
    const std::vector<Row> checked = checkedRows();
    journal().Texte(tr("Liste des choix utilisateurs"), clBlack, fsBold);
    journal().Texte(tr("Sélection: [ %1 / %2 ]").arg(checked.size()).arg(rows_.size()));
    journal().Texte(tr("Filtre: "), clBlack, fsBold);
    for (const TTypeObjet kind :
         {TTypeObjet::toImage, TTypeObjet::toFichierLie, TTypeObjet::toFichierSTN,
          TTypeObjet::toImageAP, TTypeObjet::toDxfDwgAP}) {
        const auto found = std::ranges::find(kinds_, kind, &KindBox::kind);
        if (found != kinds_.end() && found->box->isChecked())
            journal().Texte(found->box->text());
    }
    journal().Texte(filter_->text());
    journal().LigneVide();
}

// Opens the report that endOperation closes. Callers put their early returns ahead of it, since a
// return in between would leave the report open.
void TDlg162::beginOperation(const QString& title, const QString& second)
{
    beginJournalReport(host_.document().FileName, windowTitle());
    journal().Titre(title, second);
    reportChoices();
}

void TDlg162::endOperation()
{
    JournalBilan();
    journal().TerminerFin(true);
}

// The question covers the number of files only; openRow still asks separately for each program
// among them.
void TDlg162::openFiles()
{
    if (!anyChecked())
        return;
    const std::vector<Row> checked = checkedRows();
    if (int(checked.size()) > openingsWithoutQuestion &&
        !confirm(tr("Ouvrir TOUS les fichiers sélectionnés( %1 ) ?").arg(checked.size())))
        return;
    for (const Row& row : checked)
        openRow(row);
}

// Serves both the button and a double click, so the checks on a single file belong here and not in
// openFiles. An STN file is only pointed to its menu, and the file must exist before its type is
// looked at.
void TDlg162::openRow(const Row& row)
{
    if (row.kind == TTypeObjet::toFichierSTN) {
        AfficherMessage(tr("Pour ouvrir et/ou éditer le fichier STN: \r"
                           "Menu Optimisation / Méthode de numérotation."));
        return;
    }
    if (!VerifierFichierExiste(row.path))
        return;
    // A document from someone else may name a program: it runs only if the user says so.
    if (!isRunnableFile(row.path)) {
        OuvrirFichier(row.path);
        return;
    }
    if (confirm(row.path + "\r\r" + tr("Ce fichier est un programme.\rL'exécuter ?")))
        openConfirmedProgram(row.path);
}

void TDlg162::copyFiles()
{
    if (!anyChecked())
        return;
    const auto folder =
        SelectionnerDir(this, DossierCible, true, tr("Sélectionner le dossier de destination"));
    if (!folder)
        return;
    // The folder is shared with moveLinks and is also the starting folder when an archive is
    // chosen; saveState stores it.
    DossierCible = *folder;
    beginOperation(tr("Copie des fichiers"), tr("Dossier cible: ") + DossierCible);
    std::vector<QString> paths;
    for (const Row& row : checkedRows())
        paths.push_back(row.path);
    // Only the files present are passed on, so a missing one does not reach the copy.
    CopierFichiers(existingFiles(paths), DossierCible);
    endOperation();
}

void TDlg162::checkFiles()
{
    if (!anyChecked())
        return;
    beginOperation(tr("Vérification de la disponiblité des fichiers"),
                   tr("sur le poste de travail"));
    QStringList paths;
    for (const Row& row : checkedRows())
        paths << row.path;
    // Unlike the copy and the archive, this takes the paths unfiltered: the missing files are what
    // the check is about.
    VerifierDisponibilite(host_.document(), paths);
    endOperation();
}

void TDlg162::zipFiles()
{
    if (!anyChecked())
        return;
    const auto archive = chooseFileToSave(this, {.filter = tr("Fichier compressé ZIP|*.zip"),
                                                 .folder = DossierCible,
                                                 .fileName = FichierZIP,
                                                 .defaultSuffix = "zip"});
    if (!archive)
        return;
    FichierZIP = *archive;
    beginOperation(tr("Compression ZIP des fichiers"), tr("Fichier ZIP: ") + FichierZIP);
    std::vector<QString> paths;
    for (const Row& row : checkedRows())
        paths.push_back(row.path);
    // From here on, the list and both counts concern the files present: 4 ticked rows with 1
    // missing give 3.
    const QStringList files = existingFiles(paths);
    journal().LigneVide();
    journal().Texte(tr("Liste des fichiers à compresser: "), clBlack, fsBold);
    journal().Texte(files);
    journal().LigneVide();
    journal().Texte({tr("Fichier ZIP: ") + FichierZIP,
                     tr("Nombre de fichiers à compresser: %1").arg(files.size())});

    // Entry names match files by index, so neither list may be reordered alone. The loop logs just
    // the files whose name in the archive differs from their own.
    const QStringList names = zipEntryNames(files);
    for (int index = 0; index < files.size(); ++index) {
        if (names[index] != QFileInfo(files[index]).fileName())
            journal().Texte(files[index] + tr(" --> Nom dans l'archive: ") + names[index]);
    }
    // Stays false both when no file is present, in which case no archive is attempted, and when
    // writing throws an Error. Both end in the same warning; the second also logs the error's
    // message in red. Catching it here lets the report reach endOperation.
    bool written = false;
    if (!files.isEmpty()) {
        try {
            writeZipArchive(FichierZIP, files, names);
            written = true;
        } catch (const Error& error) {
            journal().Texte(error.message(), clRed);
        }
    }
    if (written) {
        journal().Texte(tr("Opération terminée avec succès"), clBlack, fsBold);
        journal().Texte(tr("Nombre de fichiers compressés: %1").arg(files.size()));
    } else {
        JournalAvertissement(true, {tr("Compression ZIP des fichiers"),
                                    tr("Erreur lors de la compression des fichiers")});
    }
    endOperation();
}

// Needs at least one ticked row, as front() on an empty vector is undefined. The note runs
// straight into the closing question, so it must be empty or end with its own line breaks.
bool TDlg162::confirmChange(const QString& changed, const QString& newLink, const QString& note)
{
    const QString example = checkedRows().front().path;
    // The four texts are filled in by a single arg call: chained calls would also replace a %1
    // that happens to stand in a file path.
    return confirm(tr("Les liens des fichiers sélectionnés vont être %1\r"
                      "dans les images et/ou les symboles du schéma.\r\r"
                      "Exemple: \rAncien lien: %2\rNouveau lien: %3\r\r%4Poursuivre  ?")
                       .arg(changed, example, newLink, note));
}

void TDlg162::stripFolders()
{
    if (!anyChecked())
        return;
    const QString example = QFileInfo(checkedRows().front().path).fileName();
    if (!confirmChange(tr("supprimés"), example, {}))
        return;
    // Each change pairs the kind and the old path with the new one: /img/logo.png becomes
    // logo.png. The empty folder passed to changeLinks leaves the destination line out of the
    // report.
    std::vector<LinkChange> changes;
    for (const Row& row : checkedRows())
        changes.push_back({row.kind, row.path, QFileInfo(row.path).fileName()});
    changeLinks(tr("Suppression des chemins des liens"), changes, {});
}

void TDlg162::moveLinks()
{
    if (!anyChecked())
        return;
    const QString example = QFileInfo(checkedRows().front().path).fileName();
    // The folder is chosen only after this question, so the example shows a placeholder in its
    // place.
    if (!confirmChange(tr("modifiés"), tr("[ Dossier de destination ] \\ ") + example,
                       tr("( Aucun fichier ne sera copié dans le nouveau dossier )\r\r")))
        return;
    const auto folder =
        SelectionnerDir(this, DossierCible, true, tr("Sélectionner le dossier de destination"));
    if (!folder)
        return;
    DossierCible = *folder;
    std::vector<LinkChange> changes;
    // Only the folder part is replaced: with /new chosen, /img/logo.png becomes /new/logo.png. The
    // files themselves stay where they are.
    for (const Row& row : checkedRows())
        changes.push_back(
            {row.kind, row.path, QDir(DossierCible).filePath(QFileInfo(row.path).fileName())});
    changeLinks(tr("Modification des chemins des liens"), changes, DossierCible);
}

/// One undo step of its own, which the dialog's Cancel does not take back.
void TDlg162::changeLinks(const QString& title, const std::vector<LinkChange>& changes,
                          const QString& folder)
{
    beginJournalReport(host_.document().FileName, windowTitle());
    JournalDebutOperation(title);
    journal().Titre(title, tr("Nombre de fichiers: %1").arg(changes.size()));
    if (!folder.isEmpty())
        journal().Texte(tr("Dossier de destination: ") + folder);
    journal().LigneVide();
    // Must precede fillList, which would leave the report with no ticks to count.
    reportChoices();

    Edit edit(host_, title);
    const int handled = ModifierLiens(edit.document(), changes);
    edit.commitIfChanged();
    changed_ = true;

    // The rows still hold the old paths; refilling lists the files under their new ones, all
    // unticked.
    fillList();
    journal().Texte(tr("Nombre: %1").arg(handled), clBlue, fsBold);
    endOperation();
}

} // namespace quimbel
