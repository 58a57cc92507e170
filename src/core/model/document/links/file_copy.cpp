/*
 * Copies a list of files into one folder and settles what happens when a name is already taken
 * there. Each file is handled on its own: a free name is copied directly, a taken one goes through
 * the question and then a replacement by way of a temporary copy. A failure does not stop the run;
 * it sets a flag that gives one warning at the end.
 */
#include "core/model/document/links/file_copy.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quimbel {

namespace {

bool sameContents(const QString& first, const QString& second)
{
    // canonicalFilePath is empty for a file that does not exist, so two missing files would
    // compare equal; the caller has already found the destination to exist.
    if (QFileInfo(first).canonicalFilePath() == QFileInfo(second).canonicalFilePath())
        return true;
    QFile a(first);
    QFile b(second);
    // Sizes are compared first, so files of different length are not read into memory.
    if (a.size() != b.size() || !a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return false;
    return a.readAll() == b.readAll();
}

bool replaceWanted(const QString& file, const QString& destination, ExistingFile existing)
{
    // Keep is tested first, which spares reading both files when no replacement is allowed.
    if (existing == ExistingFile::Keep || sameContents(file, destination))
        return false;
    return confirm(destination + ": \r" + tr("Un autre fichier de ce nom existe déjà.") + "\r\r" +
                   tr("Le remplacer par: ") + file + " ?");
}

/// Beside it first, so that a failed copy leaves the old file whole.
bool replaceFile(const QString& file, const QString& destination)
{
    const QString temporary = destination + ".copie";
    // QFile::copy does not overwrite, so a leftover temporary would make the copy fail.
    QFile::remove(temporary);
    if (!QFile::copy(file, temporary))
        return false;
    if (QFile::remove(destination) && QFile::rename(temporary, destination))
        return true;
    QFile::remove(temporary);
    return false;
}

} // namespace

void CopierFichiers(const QStringList& files, const QString& folder, ExistingFile existing)
{
    journal().Texte(
        {tr("Nombre de fichiers à copier: %1").arg(files.size()), tr("Dossier cible: ") + folder});
    journal().LigneVide();
    QStringList copied;
    bool failed = false;
    for (const QString& file : files) {
        // Only the name is kept: a/logo.png and b/logo.png both aim at logo.png, and the second
        // meets the first one's copy as an existing file.
        const QString destination = QDir(folder).filePath(QFileInfo(file).fileName());
        if (QFileInfo::exists(destination)) {
            if (!replaceWanted(file, destination, existing))
                journal().Texte(destination + tr(": Fichier déjà présent, conservé"));
            else if (replaceFile(file, destination))
                copied << file;
            else
                failed = true;
        } else if (QFile::copy(file, destination))
            copied << file;
        else
            failed = true;
    }
    if (failed) {
        JournalAvertissement(
            true, {tr("Copie des fichiers"), tr("Erreur lors de la copie des fichiers")});
    }
    if (!copied.isEmpty()) {
        journal().Texte(tr("Liste des fichiers copiés: "), clBlack, fsBold);
        journal().Texte(copied);
        journal().LigneVide();
    }
}

} // namespace quimbel
