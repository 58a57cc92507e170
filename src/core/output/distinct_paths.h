#pragma once

#include <QSet>
#include <QString>

namespace quimbel {

/// Names the files of one export after texts of a document, so that none leaves its folder or
/// replaces another, even on a disk that ignores letter case.
class DistinctPaths {
public:
    /// The folder ends with its separator.
    explicit DistinctPaths(QString folder) : folder_(std::move(folder)) {}

    /// The extension comes with its point. A name already given gets " (2)", " (3)"...
    QString next(const QString& name, const QString& extension);

private:
    QString folder_;
    QSet<QString> given_;
};

} // namespace quimbel
