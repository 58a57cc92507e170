/*
 * Turns a stored symbol or family name into a place on disk by trying a program's numbered symbol
 * folders in turn. Both kinds of search build their path in one helper, then check what was found:
 * a file for a symbol, a folder for a family. No result is kept here between calls.
 */
#include "core/model/symbol/symbol_library.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol.h"
#include "core/model/symbol/symbol_file.h"

#include <QFileInfo>

namespace quimbel {

namespace {

QStringList symbolFolders(TSoft program)
{
    const int count = program == TSoft::QH ? 3 : 4;
    QStringList folders;
    for (int number = 1; number <= count; ++number)
        folders << DossierSymbolesProgramme(program, number);
    return folders;
}

std::optional<QString> findInLibrary(const QString& library, const QString& name)
{
    // Empty parts are dropped, so leading or doubled slashes vanish and the joined steps stay
    // relative to the library folder.
    const QStringList steps = nativePath(name).split(u'/', Qt::SkipEmptyParts);
    if (library.isEmpty() || steps.contains(u".."))
        return {};
    return findPath(AjouterSeparateurChemin(library) + steps.join(u'/'));
}

} // namespace

std::optional<QString> findSymbolFile(const QStringList& libraries, const QString& pathName)
{
    for (const QString& library : libraries) {
        const auto path = findInLibrary(library, pathName + symbolFileExtension.toString());
        // A folder that bears the symbol's file name does not count; the search goes on with the
        // next library.
        if (path && QFileInfo(*path).isFile())
            return path;
    }
    return {};
}

std::optional<QString> findSymbolFile(const QString& pathName)
{
    return findSymbolFile(symbolFolders(TSoft::ZV), pathName);
}

bool VerifierPresenceFichierSymbole(TSoft kind, const QString& pathName, QString* message)
{
    // ZV and PN_ZV share the ZV folders, QH and PN_QH the QH folders; any other kind is answered
    // before a search.
    const bool electrical = kind == TSoft::ZV || kind == TSoft::PN_ZV;
    if (!electrical && kind != TSoft::QH && kind != TSoft::PN_QH)
        return true;

    const QStringList libraries = symbolFolders(electrical ? TSoft::ZV : TSoft::QH);
    if (findSymbolFile(libraries, pathName))
        return true;
    // The three-argument arg() replaces its markers in one pass, so a "%3" inside a name stays as
    // it is.
    if (message) {
        *message = tr("%1%2 dans: \r\r%3")
                       .arg(pathName, symbolFileExtension, libraries.join(tr("\rou\r")));
    }
    return false;
}

std::optional<int> FichierSymboleTrouve(const QString& family)
{
    const QStringList libraries = symbolFolders(TSoft::ZV);
    for (int index = 0; index < libraries.size(); ++index) {
        const auto path = findInLibrary(libraries[index], family);
        if (path && QFileInfo(*path).isDir())
            return index + 1;
    }
    return {};
}

void Version_MAJ(TSymbole& symbol, const QString& library, int version)
{
    symbol.Version = {VersionActive().Haute, VersionActive().Basse, library, version};
}

} // namespace quimbel
