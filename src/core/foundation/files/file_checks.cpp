/*
 * Tells whether a name, a file or a folder can be used, and words the warning when it can't. The
 * tests for writing rest on `DossierAccessibleEcriture`, which tries to create a file; the
 * functions around it add the choice of folder and the message. No state is kept, so an answer
 * holds only for the moment of the call.
 */
#include "core/foundation/files/file_checks.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/translate.h"

#include <QDir>
#include <QTemporaryFile>

#include <algorithm>

namespace quimbel {
namespace {

QString quotedHeading(const QString& path)
{
    return "\" " + path + " \"\r\r";
}

QString readOnlyFolderText(const QString& folder)
{
    return folder + ": \r\r" + tr("Ce dossier est en lecture seule") + ".\r";
}

} // namespace

void VerifierNomFichier(const QString& path)
{
    const QString name = fileNameOf(path);
    if (QString reason; !NomFichierValide(name, &reason)) {
        AfficherMessage(tr("%1: Ce nom de fichier n'est pas valide.\r"
                           "L'utilisation de ce nom est déconseillée.\r( %2 )")
                            .arg(name, reason));
    }
}

bool VerifierFichierExiste(const QString& path)
{
    // A folder at this path fails the test too, and is reported as a file not found.
    if (QFileInfo(path).isFile())
        return true;
    AfficherMessage(path.isEmpty() ? tr("Aucun fichier défini ( Texte vide ).")
                                   : quotedHeading(path) + tr("Ce fichier est introuvable."));
    return false;
}

bool VerifierDossierExiste(const QString& folder)
{
    if (QFileInfo(folder).isDir())
        return true;
    AfficherMessage(quotedHeading(folder) + tr("Ce dossier est introuvable."));
    return false;
}

// The trial file is a temporary object, gone again when the expression ends. Its X's are replaced
// to make a unique name, so no existing file is touched.
bool DossierAccessibleEcriture(const QString& folder)
{
    // Permission bits say nothing of network shares and read-only mounts: only trying does.
    return QFileInfo(folder).isDir() &&
           QTemporaryFile(QDir(folder).absoluteFilePath("XXXXXX-chk.tmp")).open();
}

bool DossierEnLectureSeule(const QString& folder, bool warn)
{
    // A missing folder also counts as read-only here, since nothing can be created in it.
    if (DossierAccessibleEcriture(folder))
        return false;
    if (warn) {
        AfficherMessage(readOnlyFolderText(folder) +
                        tr("La sauvegarde du fichier ne peut être réalisée."));
    }
    return true;
}

bool DossierFichierInscriptible(const QString& path, bool warn)
{
    const QString folder = folderOf(path);
    // A bare file name has no folder part: the answer is then false, without a message even if
    // `warn` is set.
    return !folder.isEmpty() && !DossierEnLectureSeule(folder, warn);
}

void warnIfFolderIsReadOnly(const QString& folder)
{
    if (DossierAccessibleEcriture(folder))
        return;
    AfficherMessage(readOnlyFolderText(folder) +
                    tr("L'écriture des fichiers y sera donc impossible.\r"
                       "Il est fortement recommandé d'utiliser un dossier ayant un accès complet"));
}

bool FichierDejaOuvert(const QStringList& openPaths, const QString& path)
{
    if (std::ranges::none_of(openPaths,
                             [&](const QString& open) { return isSameFile(open, path); }))
        return false;
    // The answer is reversed: a user who chooses to go on gives false, the same result as for a
    // file that isn't open.
    return !confirm(quotedHeading(path) +
                        tr("Ce fichier est déjà ouvert.\r\r"
                           "Il est déconseillé d'ouvrir 2 fois le même fichier.\r"
                           "Certaines modifications peuvent être perdues.\r"
                           "( le dernier fichier sauvé écrasant l'autre... )\r\rPoursuivre  ?"),
                    MessageKind::Warning);
}

std::optional<QString> DateFichierTexte(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    return formatDateTime("dddd dd mmmm yyyy - hh'h'mm", file.lastModified());
}

} // namespace quimbel
