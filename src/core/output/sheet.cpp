/*
 * Turns a set of folio numbers into pairs of document and index; each pair keeps a bare pointer,
 * so the document must outlive the list.
 */
#include "core/output/sheet.h"

#include "core/model/document/folio_document.h"

namespace quimbel {

const TFolio& Sheet::folio() const
{
    return document->folio(index);
}

Sheets sheetsOf(const FolioDocument& document, const TSetFolio& folios)
{
    Sheets sheets;
    for (const int index : folios) {
        if (document.FolioValide(index))
            sheets.push_back({&document, index});
    }
    return sheets;
}

} // namespace quimbel
