#pragma once

#include <QFileInfo>
#include <QSet>
#include <QStringList>

#include <functional>

namespace quimbel {

/// Collects the files and folders whose names match a mask, letter case ignored. A folder's own
/// matches come before those of its sub-folders; a folder that cannot be read gives none.
class TFileSearch {
public:
    using Event = std::function<void(const QString& folder, const QFileInfo& entry)>;

    /// A folder and a mask, then any further masks after ";": "/lib/*.xsy;*.pnbl;old/*.xsy".
    QString SearchFile;
    bool RecurseSubFolders = true;
    /// Lets the application run meanwhile, so that a dialog's button can set `Stop`.
    bool keepResponsive = false;
    bool Stop = false;

    Event OnFileFind;
    Event OnChangeFolder;
    std::function<void()> OnFinish;

    void Start();
    const QStringList& FilesFound() const { return found_; }

private:
    void walk(const QString& folder, const QString& mask);

    QStringList found_;
    QSet<QString> visited_; ///< Links can lead in a circle.
};

/// The paths that a search with no events finds.
QStringList searchFiles(const QString& pattern, bool recursive);

} // namespace quimbel
