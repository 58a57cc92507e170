#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace quimbel {

class FolioDocument;

/// What shared dialogs need in order to make, find and write other documents like a window's.
struct DocumentKind {
    struct FileType {
        QString description; ///< "Schéma Zarvel KVS"
        QString suffix;      ///< Without its point.
        QString& folder;     ///< The program's setting.

        QString mask() const { return "*." + suffix; }
        QString filter() const { return description + '|' + mask(); }
    };

    FileType document;
    FileType model;
    /// A document without folios.
    std::function<std::unique_ptr<FolioDocument>()> create;
    std::function<void(const FolioDocument&, const QString& path)> write;
};

} // namespace quimbel
