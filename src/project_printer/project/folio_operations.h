#pragma once

#include "project_printer/project/project.h"

namespace quimbel::tessup {

/// The open documents, either of which may be missing.
struct OpenDocuments {
    FolioDocument* schema = nullptr;
    FolioDocument* armoire = nullptr;

    FolioDocument* of(TNatureFolio nature) const
    {
        return nature == TNatureFolio::nfSchema ? schema : armoire;
    }
};

/// How many folios of each document an operation changed.
struct ChangedFolios {
    int schema = 0;
    int armoire = 0;
};

/// Erases the title block of every folio of the merged order that exists.
ChangedFolios EffacerCartouches(const TFusion& project, const OpenDocuments& documents);

/// Gives every folio of the merged order, but the source itself, a copy of the title block of
/// schematic folio `source` in place of its own.
ChangedFolios CopierCartouche(const TFusion& project, const OpenDocuments& documents, int source);

struct FieldNumbering {
    bool numero = false; ///< Codes 0, 1, 2: the place in the merged order, on 1, 2 and 3 digits.
    bool nombre = false; ///< Codes 3, 4, 5: how many folios the order holds.
};

/// Recomputes the fields of both documents, then numbers the folios in merged order. Each folio's
/// texts are reached through the per-folio index.
ChangedFolios numberInMergedOrder(const TFusion& project, const OpenDocuments& documents,
                                  FieldNumbering numbering);

} // namespace quimbel::tessup
