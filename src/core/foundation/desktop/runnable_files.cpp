#include "core/foundation/desktop/runnable_files.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QStringList>

namespace quimbel {

namespace {

/// Suffixes of what a desktop would run, on this system or on another.
const QStringList runnableSuffixes = {
    "sh",  "bash", "zsh", "csh", "ksh", "py",  "pl",  "rb",  "php", "js",       "jar", "desktop",
    "exe", "com",  "bat", "cmd", "vbs", "ps1", "msi", "run", "bin", "appimage", "so",  "elf"};

/// Mime types that name a program or a script, whatever the suffix says.
bool isRunnableType(const QString& path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const char* runnable :
         {"application/x-executable", "application/x-sharedlib", "application/x-shellscript",
          "application/x-desktop", "application/x-pie-executable", "text/x-python",
          "application/x-msdownload", "text/x-script"})
        if (type.inherits(runnable))
            return true;
    return false;
}

} // namespace

bool isRunnableFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.isSymLink())
        return true;
    if (!file.isFile())
        return false;
    return file.isExecutable() || runnableSuffixes.contains(file.suffix().toLower()) ||
           isRunnableType(path);
}

} // namespace quimbel
