/*
 * Finds the exports of a document by its run-time type, in one table shared by the whole program.
 */
#include "core/output/document_exports.h"

#include "core/model/document/folio_document.h"

namespace quimbel {

const DocumentExports* DocumentExportTable::find(const FolioDocument& document) const
{
    // The match is on the exact type, so a class derived from a registered one is not found
    // through its base.
    const auto found = kinds_.find(typeid(document));
    return found == kinds_.end() ? nullptr : &found->second;
}

DocumentExportTable& documentExports()
{
    static DocumentExportTable exports;
    return exports;
}

} // namespace quimbel
