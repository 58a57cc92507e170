#pragma once

#include <QStringList>

#include <functional>

namespace quimbel::ombrix {

/// Finds symbol files whose name holds a text, in a folder and all its sub-folders. Between files
/// the window's events are handled, so that the stop button works; a stop ends the current
/// folder only.
class SymbolSearch {
public:
    /// The paths found in `folder`, in the order found; `found` is told of each as it comes.
    QStringList searchFolder(const QString& folder, const QString& text,
                             const std::function<void(const QString&)>& found = {});
    void stop() { stopped_ = true; }

private:
    bool stopped_ = false;
};

/// Whether a file's own name, without its folder and extension, holds the text, case ignored.
bool nameHolds(const QString& path, const QString& text);

/// A search folder and the mark that its results take: "D1: ", "Dx: ".
struct SearchFolder {
    QString folder;
    QString mark;
};

/// A result as the list shows it: under the first folder whose path begins it, that folder's mark
/// and two blanks in place of the folder; otherwise the whole path.
QString resultLine(const QString& path, const std::vector<SearchFolder>& folders);

} // namespace quimbel::ombrix
