#pragma once

#include "core/output/pdf/active_links.h"

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quimbel {

class CadBuilder;
class FolioDocument;

/// Exports one kind of object of the builder's folio to a CAD drawing.
using CadKindExport = std::function<void(CadBuilder&)>;

/// The kinds that every folio document has, in the order in which a kind without an order of its
/// own exports them.
std::vector<CadKindExport> commonCadKinds();

/// What one kind of folio document adds to the files that every document is exported to.
struct DocumentExports {
    /// The kinds of a folio, its own among them, in the order in which they are exported to CAD
    /// files; none: `commonCadKinds()`.
    std::vector<CadKindExport> cadKinds;
    /// What can be clicked in its PDF pages; none for a kind without links.
    std::function<std::unique_ptr<ActiveLinks>(const FolioDocument&, const PrintStyle&,
                                               LinkChoices)>
        pdfLinks;
};

/// The exports of each kind of document, which its program hands in at start. Output jobs look
/// things up here and know no document but `FolioDocument`.
class DocumentExportTable {
public:
    template <typename Document>
    void add(DocumentExports exports)
    {
        kinds_[typeid(Document)] = std::move(exports);
    }

    /// Null for a kind that nobody handed in.
    const DocumentExports* find(const FolioDocument& document) const;

private:
    std::unordered_map<std::type_index, DocumentExports> kinds_;
};

DocumentExportTable& documentExports();

} // namespace quimbel
