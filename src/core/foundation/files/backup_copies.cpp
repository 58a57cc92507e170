/*
 * Moves the numbered backups of a document up by one and gives the path that this leaves for the
 * new one. The stem, folder and name without extension, is settled first, since number and suffix
 * are appended to it.
 */
#include "core/foundation/files/backup_copies.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/file_operations.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel {
namespace {

QString backupStem(const QString& document, const QString& backupFolder, bool useFolder)
{
    if (!useFolder)
        return SansExtension(document);
    if (QFileInfo(backupFolder).isDir())
        return AjouterSeparateurChemin(backupFolder) + NomFichierSansExtension(document);

    // A missing backup folder does not stop the backup: the user is told, and the copies go beside
    // the document.
    AfficherMessage(tr("Option / Sauvegarde: Créer plusieurs fichiers de sauvegarde BAK: \r\r"
                       "Le dossier de sauvegarde défini dans les options n'existe pas.\r( %1 )\r\r"
                       "La sauvegarde est donc réalisée dans le dossier\r"
                       "du fichier actuellement en cours d'édition: \r%2")
                        .arg(backupFolder, folderOf(document)));
    return SansExtension(document);
}

} // namespace

QString SauvegarderCopiesBak(const QString& document, const QString& suffix,
                             const QString& backupFolder, int count, bool useFolder)
{
    const QString stem = backupStem(document, backupFolder, useFolder);
    const auto copyNumber = [&](int n) {
        return QString("%1-%2-%3.bak").arg(stem, QString::number(n), suffix);
    };
    // Each older copy moves up a number by a rename: a whole file, without writing it again.
    for (int n = count - 1; n >= 0; --n) {
        // Going down from the highest number frees each target before it is needed. With a count
        // of 3, copy 2 becomes 3, 1 becomes 2 and 0 becomes 1; an older copy 3 is overwritten.
        const QString target = copyNumber(n + 1);
        if (QFileInfo::exists(copyNumber(n)) && !moveFileOver(copyNumber(n), target)) {
            AfficherMessage(tr("Erreur lors de la sauvegarde du fichier: \r%1\r\r"
                               "Dossier de sauvegarde: \r%2")
                                .arg(target, folderOf(target)));
        }
    }
    return copyNumber(0);
}

} // namespace quimbel
