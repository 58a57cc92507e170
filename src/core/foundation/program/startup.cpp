/*
 * Fixes the order of the start-up steps: the identity comes first because the application's name
 * and version derive from it, and the settings are read before the folders they name are created.
 */
#include "core/foundation/program/startup.h"

#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/settings/folder_options.h"

#include <QCoreApplication>

namespace quimbel {

void startProgram(TSoft kind, const QString& executable)
{
    InitialiserIdentiteLogiciel(kind, executable);
    QCoreApplication::setApplicationName(executableName());
    QCoreApplication::setApplicationVersion(VersionFichierExe());
    LireOptionDossier(kind);
    installShippedDocuments();
    createDefaultDataFolders();
}

} // namespace quimbel
