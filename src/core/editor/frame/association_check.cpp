/*
 * Finds out which program the desktop opens an extension with and, if it is not the expected one,
 * offers to start the association tool. The start-up check stops before any lookup when the option
 * is off, and starts the tool only after the user agrees.
 */
#include "core/editor/frame/association_check.h"

#include "core/foundation/desktop/file_types.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel {

void startKalvet()
{
    if (!ProgrammeDejaOuvert("Kalvet", true))
        ExecuterProgramme(suiteProgramPath("Kalvet"));
}

bool isAssociatedWith(const QString& extension, const QString& program)
{
    // Only the file names are compared, without regard to case, so the same program in another
    // folder counts as a match. No associated program gives false.
    const auto opener = LireProgrammeAssocieExtension(extension);
    return opener && QFileInfo(*opener).fileName().compare(
                         QFileInfo(suiteProgramPath(program)).fileName(), Qt::CaseInsensitive) == 0;
}

void checkFileAssociationAtStart(bool asked, const QString& extension, const QString& program)
{
    if (!asked || isAssociatedWith(extension, program))
        return;
    // ".abc" becomes "ABC" for the message.
    const QString kind = QString(extension).remove('.').toUpper();
    const QString question =
        tr("Les fichiers %1 ne s'ouvrent pas avec %2 ( logiciel associé: %3 ).")
            .arg(kind, program, TexteProgrammeAssocieExtension(extension)) +
        "\r\r" + tr("Lancer Kalvet pour associer les fichiers %1 à %2 ?").arg(kind, program);
    if (confirm(question))
        startKalvet();
}

} // namespace quimbel
