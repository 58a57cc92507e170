#pragma once

#include <QStringList>

#include <optional>

class QWidget;

namespace quimbel {

struct FileRequest {
    QString title;
    /// Descriptions and their masks in turn: "Schéma KVS|*.kvs|Images|*.png;*.jpg".
    QString filter;
    QString folder;        ///< Where the chooser starts.
    QString fileName;      ///< Proposed; may be a whole path.
    QString defaultSuffix; ///< For a name typed without one; else that of the chosen filter.
    int filterIndex = 0;   ///< The filter that is chosen at first.
    /// For each filter in turn, the folder that choosing it moves to; an empty one, or none,
    /// leaves the folder where it is.
    QStringList filterFolders;
};

// Each gives nothing when the user cancels. The parent may be null.

std::optional<QString> chooseFileToOpen(QWidget* parent, const FileRequest& request);
QStringList chooseFilesToOpen(QWidget* parent, const FileRequest& request);
/// Asks before an existing file is replaced. `filterIndex` receives the filter that was chosen.
std::optional<QString> chooseFileToSave(QWidget* parent, const FileRequest& request,
                                        int* filterIndex = nullptr);

/// The folder ends with a separator. A read-only one is accepted, after a warning if asked for.
std::optional<QString> SelectionnerDir(QWidget* parent, const QString& initial,
                                       bool warnIfReadOnly = false, const QString& title = {});

} // namespace quimbel
