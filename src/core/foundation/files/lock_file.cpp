/*
 * Marks an open document as taken by means of a small settings file beside it that holds a user, a
 * computer and an address. Opening goes through VerifierFichierDejaOuvert, which writes the lock
 * when it is free or already ours, and otherwise asks the user whether to go on. Nothing is kept
 * in memory: each test of ownership reads the disk again. Writing and deleting both make that test
 * first.
 */
#include "core/foundation/files/lock_file.h"

#include "core/foundation/desktop/system_info.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel {
namespace {

constexpr const char* lockSection = "User";

} // namespace

QString CheminFichierVerrou(const QString& document)
{
    return SansExtension(document) + ".~" + ExtensionSansPoint(extensionOf(document));
}

LockOwner LireFichierVerrou(const QString& document)
{
    const TCAOIniFile lock(CheminFichierVerrou(document));
    const auto read = [&](const char* key) {
        // A key missing from the lock reads as this word, so a damaged lock normally counts as
        // someone else's.
        return lock.ReadString(lockSection, key, tr("Erreur"));
    };
    return {read("by"), read("pc"), read("IP")};
}

bool FichierVerrouilleParAutre(const QString& document)
{
    if (!QFileInfo::exists(CheminFichierVerrou(document)))
        return false;
    const LockOwner owner = LireFichierVerrou(document);
    // Both names must match: the same user at a second computer is someone else. The address is
    // only shown, not compared.
    return owner.user != NomUtilisateur() || owner.computer != NomOrdinateur();
}

bool VerifierFichierDejaOuvert(const QString& document)
{
    // Going on does not take the lock over: the file keeps naming the other user.
    if (FichierVerrouilleParAutre(document))
        return DemanderOuvertureMalgreVerrou(document, LireFichierVerrou(document));
    // The result is dropped on purpose of opening: in a read-only folder the user gets a message,
    // and the document still opens without a lock.
    EcrireFichierVerrou(document);
    return true;
}

bool DemanderOuvertureMalgreVerrou(const QString& document, const LockOwner& owner)
{
    return confirm(tr("%1: \r\rCe fichier est déjà en cours d'utilisation par: \r"
                      " - Utilisateur: %2\r - Nom du poste: %3\r - Adresse IP: %4\r\r"
                      "ATTENTION, ce logiciel ne gère pas le travail simultané\r"
                      "sur un même fichier. Le dernier utilisateur à sauver\r"
                      "le fichier écrase les données des autres utilisateurs.\r\rPoursuivre  ?")
                       .arg(document, owner.user, owner.computer, owner.address),
                   MessageKind::Warning);
}

bool EcrireFichierVerrou(const QString& document)
{
    if (FichierVerrouilleParAutre(document))
        return false;
    // The path is made absolute first, so that a bare file name also gives a folder to test.
    const QString folder = folderOf(QFileInfo(document).absoluteFilePath());
    if (!DossierAccessibleEcriture(folder)) {
        AfficherMessage(tr("Option : Ouverture / Vérifier si le fichier est déjà ouvert "
                           "( par un autre utilisateur ): \r\r%1: \r"
                           "Ce dossier est en lecture seule.\r\r"
                           "Cette option ne peut donc être activée pour\r"
                           "le fichier en cours d'ouverture: \r%2")
                            .arg(folder, document));
        return false;
    }

    TCAOIniFile lock(CheminFichierVerrou(document), true);
    lock.WriteString(lockSection, "by", NomUtilisateur());
    lock.WriteString(lockSection, "pc", NomOrdinateur());
    lock.WriteString(lockSection, "IP", AdressePoste());
    return lock.saveOrReport();
}

void SupprimerFichierVerrou(const QString& document)
{
    // A missing lock passes the ownership test, and removing it then has no effect.
    if (!document.isEmpty() && !FichierVerrouilleParAutre(document))
        QFile::remove(CheminFichierVerrou(document));
}

} // namespace quimbel
