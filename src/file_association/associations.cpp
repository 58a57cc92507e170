/*
 * Records, in the user's own data and configuration folders, which program opens a document type,
 * and takes that back. Making an association writes a MIME package, an icon and a desktop entry,
 * names the entry as the type's default through `DefaultPrograms`, then refreshes the desktop's
 * indexes. Removing one drops the default first, and deletes the desktop entry only when its name
 * carries our prefix.
 */
#include "file_association/associations.h"

#include "core/foundation/desktop/file_types.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/translate.h"
#include "file_association/default_programs.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace quimbel::kalvet {
namespace {

// Marks the files written here; `SupprimerAssociation` relies on it to tell our desktop entries
// from those of other programs.
constexpr auto ownPrefix = "quimbel-";

constexpr auto mimePackage = R"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%1">
    <comment>%2</comment>
    <icon name="%3"/>
    <glob pattern="*%4"/>
  </mime-type>
</mime-info>
)";

// The %f stays in the file for the desktop to replace with the document's path, since QString::arg
// fills only numbered markers.
constexpr auto desktopEntry = R"([Desktop Entry]
Type=Application
Name=%1
Exec=%2 %f
Icon=%3
Categories=Science;Engineering;Electronics;
MimeType=%4;
StartupWMClass=%1
)";

QString userData(const QString& relative)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + relative;
}

void writeUserData(const QString& relative, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(userData(relative)).path());
    writeFileAtomically(userData(relative), bytes);
}

/// A path as one argument of an Exec line. Some readers know no quotes, so a plain one gets none.
QString execArgument(QString path)
{
    static const QRegularExpression reserved(R"([\s"'\\<>~|&;$*?#()`])");
    static const QRegularExpression escaped(R"((["`$\\]))");
    // A percent sign starts a field code in an Exec line, so a literal one is doubled.
    path.replace('%', "%%");
    if (!path.contains(reserved))
        return path;
    // Escaped once as an argument, and once more as the value of a key.
    return '"' + path.replace(escaped, R"(\\1)").replace('\\', R"(\\)").replace('\n', R"(\n)") +
           '"';
}

bool refreshIndex(const QString& tool, const QString& folder)
{
    QProcess process;
    process.start(tool, {userData(folder)});
    // False when the tool cannot be started, runs past the default timeout or reports an error.
    return process.waitForFinished() && process.exitCode() == 0;
}

} // namespace

QStringList ExtensionsGerees()
{
    // The window uses positions in this list, so the order must not vary between calls.
    return {".kvs", ".xsy", ".mkvu", ".cps", ".hp5", ".net", ".tra", ".qh5", ".gra"};
}

bool EcrireAssociation(const QString& extension, const QString& programName,
                       const QString& executable, const QString& description)
{
    const QString type = mimeTypeOfExtension(extension);
    const QString id = ownPrefix + programName.toLower();
    try {
        // Read first, so an unreadable mimeapps.list stops the work before any file is written.
        DefaultPrograms defaults;
        writeUserData(
            "mime/packages/" + id + ".xml",
            QString(mimePackage).arg(type, description.toHtmlEscaped(), id, extension).toUtf8());
        writeUserData("icons/hicolor/scalable/apps/" + id + ".svg",
                      readFile(":/icons/" + programName.toLower() + ".svg"));
        writeUserData(
            "applications/" + id + ".desktop",
            QString(desktopEntry).arg(programName, execArgument(executable), id, type).toUtf8());
        defaults.set(type, id + ".desktop");
        defaults.save();
    } catch (const Error&) {
        return false;
    }
    refreshIndex("update-desktop-database", "applications"); // Only for the "Open with" menus.
    return refreshIndex("update-mime-database", "mime");
}

bool SupprimerAssociation(const QString& extension)
{
    const QString type = mimeTypeOfExtension(extension);
    try {
        DefaultPrograms defaults;
        // Only the first of several entries is looked at, although the whole line is removed.
        const QString entry =
            type.isEmpty() ? QString() : defaults.entriesFor(type).section(';', 0, 0);
        if (entry.isEmpty())
            return false;
        defaults.remove(type);
        // Saved before the desktop entry is deleted, so a failed save leaves that file in place.
        defaults.save();

        // The desktop would fall back on the entry that we wrote. Another program's is left alone.
        QFile written(userData("applications/" + entry));
        // A slash in the name could lead out of the applications folder. A file that is already
        // gone counts as removed.
        if (entry.startsWith(ownPrefix) && !entry.contains('/') && written.exists() &&
            !written.remove())
            return false;
    } catch (const Error&) {
        return false;
    }
    refreshIndex("update-desktop-database", "applications");
    return true;
}

QString TexteProgrammeExtension(const QString& extension)
{
    return LireProgrammeAssocieExtension(extension).value_or(tr("Pas de logiciel associé"));
}

} // namespace quimbel::kalvet
