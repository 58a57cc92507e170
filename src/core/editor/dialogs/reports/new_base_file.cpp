/*
 * Builds a database beside its target and renames it into place: create(), fill partial(), then
 * replace(), or discard() to give up.
 */
#include "core/editor/dialogs/reports/new_base_file.h"

#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QFile>

#include <filesystem>

namespace quimbel {

void NewBaseFile::create() const
{
    // Removes what an interrupted export may have left under the partial name.
    discard();
    createDatabase(partial());
}

void NewBaseFile::replace() const
{
    std::error_code failure;
    std::filesystem::rename(partial().toStdString(), path.toStdString(), failure);
    if (failure)
        throw Error(tr("Impossible de remplacer le fichier %1").arg(path));
}

void NewBaseFile::discard() const
{
    QFile::remove(partial());
}

} // namespace quimbel
