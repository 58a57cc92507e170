/*
 * Matches remembered addresses against the objects a document holds now. Both walks start from the
 * document's lists, so the pointers they yield come from there and stale addresses are never
 * followed.
 */
#include "core/editor/marks/object_set.h"

#include "core/model/document/folio_document.h"

namespace quimbel {

Selection<const TAvecFolio> ObjectSet::on(const FolioDocument& document, int folio) const
{
    Selection<const TAvecFolio> found;
    if (empty())
        return found;
    for (const AnyFolioList* list : document.folioLists()) {
        for (const TAvecFolio* object : list->objectsOn(folio)) {
            if (contains(object))
                found.push_back(object);
        }
    }
    return found;
}

void ObjectSet::keepThoseOf(const FolioDocument& document)
{
    if (empty())
        return;
    QSet<const TAvecFolio*> kept;
    for (const AnyFolioList* list : document.folioLists()) {
        for (const TAvecFolio* object : list->objects()) {
            if (contains(object))
                kept.insert(object);
        }
    }
    // Replacing the whole set drops whatever the walk did not meet.
    addresses_ = std::move(kept);
}

} // namespace quimbel
