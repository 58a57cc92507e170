#pragma once

#include "core/model/folio/new_folio_options.h"

namespace quimbel {

class FolioDocument;

/// How one folio of another document is brought in.
struct FolioImport {
    int source = 0;
    /// The index of a folio made for it. Without one, the active folio gets the objects.
    std::optional<int> insertAt;
    /// That of the new folio; by default it is laid out as the source is.
    std::optional<TOptionNouveauFolio::Blank> paper;
    bool name = false;
    bool number = false;
    bool backgroundSymbols = false;
};

struct ImportedFolio {
    int folio = 0;
    QStringList symbolsLeftOut; ///< Those linked to another folio of the source.
};

ImportedFolio importFolio(FolioDocument& document, const FolioDocument& source,
                          const FolioImport& import);

} // namespace quimbel
