#pragma once

#include <vector>

namespace quimbel {

class FolioDocument;
class TFolio;
class TSetFolio;

/// One folio of one document. Every output is a job over a list of these.
struct Sheet {
    const FolioDocument* document;
    int index;

    const TFolio& folio() const;

    bool operator==(const Sheet&) const = default;
};

using Sheets = std::vector<Sheet>;

/// The members of the set that exist, in their order.
Sheets sheetsOf(const FolioDocument& document, const TSetFolio& folios);

} // namespace quimbel
