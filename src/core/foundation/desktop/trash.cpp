#include "core/foundation/desktop/trash.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace quimbel {

bool moveToDesktopTrash(const QString& path)
{
    // Without the user's data folder Qt finds no trash and moves the file into the working
    // folder instead; a first start may not have made that folder yet.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || !QDir().mkpath(data + "/Trash"))
        return false;
    return QFile::moveToTrash(path);
}

} // namespace quimbel
