/*
 * Finds the program that the desktop associates with a file extension. The extension gives a MIME
 * type, `xdg-mime` gives the desktop entry for that type, and the entry's command line gives the
 * program. A step that finds nothing ends the search, and the two last functions turn that into a
 * text or an empty string.
 */
#include "core/foundation/desktop/file_types.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace quimbel {
namespace {

QString defaultDesktopEntry(const QString& type)
{
    constexpr int patienceMs = 3000;
    QProcess query;
    query.start("xdg-mime", {"query", "default", type});
    // The wait is bounded, so a query that hangs holds the caller for 3 seconds at most; whatever
    // it has printed by then is used.
    query.waitForFinished(patienceMs);
    const QString name = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    return name.isEmpty() ? name
                          : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, name);
}

} // namespace

QString mimeTypeOfExtension(const QString& extension)
{
    // Qt takes seconds to notice a type that has just been registered, so ours is named here.
    const QString suffix = ExtensionSansPoint(extension).toLower();
    if (suffix == "kvs")
        return "application/x-quimbel-schematic";
    // Matching by extension looks at the name alone, so "file.png" need not exist. An unknown
    // suffix gives Qt's default type, reported below as empty.
    const QMimeType type =
        QMimeDatabase().mimeTypeForFile("file." + suffix, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

std::optional<QString> LireProgrammeAssocieExtension(const QString& extension)
{
    const QString type = mimeTypeOfExtension(extension);
    if (type.isEmpty())
        return std::nullopt;
    QFile entry(defaultDesktopEntry(type));
    if (!entry.exists() || !entry.open(QIODevice::ReadOnly))
        return std::nullopt;

    constexpr QStringView key = u"Exec=";
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        // Takes the first such line and keeps only the program: "Exec=viewer --new %U" gives
        // "viewer". "TryExec=" does not match, as the key must start the line.
        if (line.startsWith(key))
            return QProcess::splitCommand(line.sliced(key.size())).value(0);
    }
    return std::nullopt;
}

QString TexteProgrammeAssocieExtension(const QString& extension)
{
    return LireProgrammeAssocieExtension(extension).value_or(tr("Aucun programme associé"));
}

QString ChercherProgrammeAssocie(const QString& document)
{
    return LireProgrammeAssocieExtension(extensionOf(document)).value_or(QString());
}

} // namespace quimbel
