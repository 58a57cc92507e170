/*
 * Finds icons by name, first among the embedded resources and then in the icon theme, which has to
 * be installed before the second source can be relied on.
 */
#include "core/widgets/application/icons.h"

#include <QFile>
#include <QStandardPaths>

namespace quimbel {

QIcon icon(const QString& name)
{
    const QString own = ":/icons/" + name + ".svg";
    return QFile::exists(own) ? QIcon(own) : QIcon::fromTheme(name);
}

void installIconTheme()
{
    QStringList folders = QIcon::themeSearchPaths();
    folders += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, "icons",
                                         QStandardPaths::LocateDirectory);
    folders += "/usr/share/icons";
    // The standard data folders can already include /usr/share/icons.
    folders.removeDuplicates();
    QIcon::setThemeSearchPaths(folders);
    QIcon::setThemeName("breeze");
}

} // namespace quimbel
