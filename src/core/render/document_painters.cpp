/*
 * Keeps one registry of what each kind of document paints and reads the layer orders of a given
 * document from it, so that a kind without an entry yields an empty order instead of an error.
 */
#include "core/render/document_painters.h"

#include "core/model/document/folio_document.h"

#include <algorithm>

namespace quimbel {

void DocumentPainters::addObjectPainter(ObjectPainter painter)
{
    if (std::ranges::find(objectPainters_, painter) == objectPainters_.end())
        objectPainters_.push_back(painter);
}

const DocumentPainting* DocumentPainters::find(const FolioDocument& document) const
{
    // The typeid of a reference is that of the object's own class, matched exactly: a class
    // derived from a registered one needs an entry of its own.
    const auto found = kinds_.find(typeid(document));
    return found == kinds_.end() ? nullptr : &found->second;
}

DocumentPainters& documentPainters()
{
    static DocumentPainters painters;
    return painters;
}

PaintOrder backgroundOrder(const FolioDocument& document)
{
    const DocumentPainting* painting = documentPainters().find(document);
    return painting ? painting->background : PaintOrder();
}

PaintOrder foregroundOrder(const FolioDocument& document)
{
    const DocumentPainting* painting = documentPainters().find(document);
    return painting ? painting->foreground : PaintOrder();
}

PaintOrder screenOrder(const FolioDocument& document)
{
    return backgroundOrder(document) + foregroundOrder(document);
}

} // namespace quimbel
