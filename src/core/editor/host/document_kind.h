#pragma once

#include "core/model/folio/new_folio_options.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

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

    /// A part of the visible folio that a new folio may copy, with its box in the dialogs.
    struct CopiedPart {
        bool TOptionNouveauFolio::Copied::*part;
        QString name;
        QString caption;
    };

    FileType document;
    FileType model;
    /// In the order of their boxes; none gives a schematic's.
    std::vector<CopiedPart> copiedParts;
    /// A document without folios.
    std::function<std::unique_ptr<FolioDocument>()> create;
    std::function<void(const FolioDocument&, const QString& path)> write;
};

} // namespace quimbel
