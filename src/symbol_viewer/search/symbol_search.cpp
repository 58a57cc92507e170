/*
 * Walks a folder tree for symbol files and turns each hit into a line for the result list.
 * searchFolder() tests each file with nameHolds(), reports a hit through the callback at once and
 * also returns the hits together. resultLine() works separately, on a path already found.
 */
#include "symbol_viewer/search/symbol_search.h"

#include "core/foundation/files/file_names.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

namespace quimbel::ombrix {

QStringList SymbolSearch::searchFolder(const QString& folder, const QString& text,
                                       const std::function<void(const QString&)>& found)
{
    // Cleared on entry, so a stop given during one folder does not carry over to the next call.
    stopped_ = false;
    QStringList paths;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return paths;
    QDirIterator files(folder, {"*.xsy"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext() && !stopped_) {
        const QString path = files.next();
        if (nameHolds(path, text)) {
            paths << path;
            if (found)
                found(path);
        }
        QCoreApplication::processEvents();
    }
    return paths;
}

bool nameHolds(const QString& path, const QString& text)
{
    return NomFichierSansExtension(path).contains(text, Qt::CaseInsensitive);
}

QString resultLine(const QString& path, const std::vector<SearchFolder>& folders)
{
    // With folder "C:/Lib" marked "D1: ", the path "C:/Lib/R/R1.xsy" becomes "D1:  /R/R1.xsy".
    // Empty folders are skipped because every path begins with an empty text.
    for (const SearchFolder& folder : folders)
        if (!folder.folder.isEmpty() && path.startsWith(folder.folder, Qt::CaseInsensitive))
            return folder.mark + " " + path.mid(folder.folder.size());
    return path;
}

} // namespace quimbel::ombrix
