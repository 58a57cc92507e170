/*
 * Shows the running program's help pages and leads the user to the publisher's contact page, both
 * through OuvrirNavigateur, which throws an Error when the page cannot be opened.
 */
#include "core/foundation/desktop/help.h"

#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

QString CheminFichierAide(const QString& topic)
{
    // Each program has its own folder of pages, named after its executable. The topic goes through
    // safeFileName because it becomes part of a path.
    const QString folder = shippedDataFolder() + "Aide/" + executableName() + u'/';
    const QString page = topic.isEmpty() ? "Sommaire" : safeFileName(topic);
    // The index is returned without a look at the disk, which is why AfficherAide checks the page
    // before opening it.
    return findPath(page + ".html", folder).value_or(folder + "index.html");
}

void AfficherAide(const QString& topic)
{
    if (const QString page = CheminFichierAide(topic); VerifierFichierExiste(page))
        OuvrirNavigateur(page);
}

QString publisherWebSite()
{
    // The final "/" is removed because ContacterAuteur appends a path that starts with one.
    return EnleverAntiSlashFinal(
        TCAOIniFile(CheminCommunIni()).ReadString("Web", "site", "https://www.veltrano.example"));
}

void ContacterAuteur()
{
    const QString site = publisherWebSite();
    const QString question =
        tr("Pour contacter directement l'auteur de ce logiciel par mail: \r\r"
           "Rendez vous sur le site internet: \"%1\" , ( page Contact )\r"
           "pour trouver son adresse mail actuelle.\r\r"
           "[ Ce mail change environ tous les ans ( mesure anti spam / anti publicité) ]\r\r"
           "Merci de votre compréhension.\rVoulez vous suivre ce lien maintenant ?")
            .arg(site);
    // The browser opens only once the user has agreed.
    if (confirm(question, MessageKind::Information))
        OuvrirNavigateur(site + "/index.php?page=contact");
}

} // namespace quimbel
