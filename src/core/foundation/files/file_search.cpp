/*
 * Splits a search text into folders and masks, then walks the folders and gathers the paths whose
 * names fit. Matches are also reported through callbacks on the way. `Stop` is cleared at the
 * start, so it has to be set while the search runs.
 */
#include "core/foundation/files/file_search.h"

#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace quimbel {
namespace {

/// Only "*" and "?" are wildcards: symbol names may hold brackets.
QRegularExpression maskExpression(const QString& mask)
{
    // Escaping makes the whole mask literal; the two wildcards are then given back their meaning.
    // "*.*" counts as "*", so names without a point fit too.
    QString expression = QRegularExpression::escape(mask == u"*.*" ? "*" : mask);
    expression.replace("\\*", ".*").replace("\\?", ".");
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

void TFileSearch::Start()
{
    Stop = false;
    found_.clear();

    // A ";" before the first wildcard belongs to a folder's name.
    QString folder = folderOf(SearchFile.left(SearchFile.indexOf(u'*')));
    if (!SearchFile.contains(u'*'))
        folder.clear();
    for (const QString& entry : SearchFile.sliced(folder.size()).split(u';', Qt::SkipEmptyParts)) {
        folder += folderOf(entry);
        visited_.clear();
        if (const auto found = findPath(folder); found && !Stop)
            walk(*found, fileNameOf(entry));
    }
    if (OnFinish)
        OnFinish();
}

void TFileSearch::walk(const QString& folder, const QString& mask)
{
    const QFileInfo self(folder);
    // The canonical path sees through links, so one that leads back to a parent folder can't make
    // the walk endless.
    if (visited_.contains(self.canonicalFilePath()))
        return;
    visited_.insert(self.canonicalFilePath());
    if (OnChangeFolder)
        OnChangeFolder(folder, self);
    if (keepResponsive)
        QCoreApplication::processEvents();

    const QRegularExpression matcher = maskExpression(mask);
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (Stop || !matcher.match(entry.fileName()).hasMatch())
            continue;
        if (OnFileFind)
            OnFileFind(folder, entry);
        found_ << folder + entry.fileName();
        if (keepResponsive)
            QCoreApplication::processEvents();
    }
    // Subfolders come after the folder's own matches, and are entered whether or not their names
    // fit the mask.
    for (const QFileInfo& entry : entries) {
        if (RecurseSubFolders && !Stop && entry.isDir())
            walk(folder + entry.fileName() + u'/', mask);
    }
}

QStringList searchFiles(const QString& pattern, bool recursive)
{
    TFileSearch search;
    search.SearchFile = pattern;
    search.RecurseSubFolders = recursive;
    search.Start();
    return search.FilesFound();
}

} // namespace quimbel
