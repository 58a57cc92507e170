/*
 * Turns a stored path into one that exists on this machine. The path is first put in native form
 * and joined to its base folder, then looked up as written, then one name at a time without regard
 * to case. If that fails, the part after the suite's folder name is looked up in this machine's
 * own suite folder.
 */
#include "core/foundation/files/path_resolver.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"

#include <QDir>

namespace quimbel {
namespace {

bool isAbsoluteOnSomeSystem(const QString& path)
{
    // "C:/plans" counts as absolute even where drives do not exist, so it is not joined to the
    // base folder; "C:plans" is relative.
    return path.startsWith(u'/') || path.mid(1, 2) == u":/";
}

QString joinedNativePath(const QString& stored, const QString& baseFolder)
{
    const QString path = nativePath(stored);
    if (path.isEmpty() || isAbsoluteOnSomeSystem(path))
        return path;
    return AjouterSeparateurChemin(nativePath(baseFolder)) + path;
}

std::optional<QString> entryIgnoringCase(const QString& folder, const QString& name)
{
    // The exact name wins when several entries differ only in letter case.
    if (QFileInfo::exists(folder + name))
        return name;
    for (const QString& entry : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

std::optional<QString> findIgnoringCase(const QString& path)
{
    if (QFileInfo::exists(path))
        return path;

    // The path is rebuilt with the case found on disk, and `found` ends with "/" after each name,
    // ready for the next. An empty start means the current folder.
    QString found = path.startsWith(u'/') ? "/" : "";
    for (const QString& name : path.split(u'/', Qt::SkipEmptyParts)) {
        const auto entry = entryIgnoringCase(found, name);
        if (!entry)
            return std::nullopt;
        found += *entry + u'/';
    }
    // The last "/" stays only if the caller's path had one.
    return path.endsWith(u'/') ? found : found.chopped(1);
}

} // namespace

QString nativePath(QString stored)
{
    return stored.replace(u'\\', u'/');
}

std::optional<QString> findPath(const QString& stored, const QString& baseFolder)
{
    const QString path = joinedNativePath(stored, baseFolder);
    if (path.isEmpty())
        return std::nullopt;
    if (const auto found = findIgnoringCase(path))
        return found;

    const QString marker = u'/' + suiteFolderName() + u'/';
    // The last occurrence counts, when the name appears more than once in the path.
    const qsizetype inSuiteFolder = path.lastIndexOf(marker, -1, Qt::CaseInsensitive);
    if (inSuiteFolder < 0)
        return std::nullopt;
    // The rest is appended with no separator added, so the suite's folder must end with one.
    return findIgnoringCase(DossierDocumentsPublicsSuite() +
                            path.sliced(inSuiteFolder + marker.size()));
}

QString resolvePath(const QString& stored, const QString& baseFolder)
{
    return findPath(stored, baseFolder).value_or(joinedNativePath(stored, baseFolder));
}

bool isSameFile(const QString& a, const QString& b)
{
    const auto identity = [](const QString& path) {
        const QString real = QFileInfo(path).canonicalFilePath();
        // A file that does not exist has no canonical path, so its cleaned text is compared
        // instead.
        return real.isEmpty() ? QDir::cleanPath(path) : real;
    };
    return identity(a) == identity(b);
}

} // namespace quimbel
