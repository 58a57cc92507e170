/*
 * Renumbering and purging both go through remapFolios and removeObjects, which each kind of list
 * supplies, so the callers here need not touch the index.
 */
#include "core/model/object/folio_list.h"

namespace quimbel {

void AnyFolioList::ChangerDeFolio(int oldFolio, int newFolio)
{
    remapFolios([=](int folio) { return folio == oldFolio ? newFolio : folio; });
}

void AnyFolioList::ChangerTousDeFolio(int newFolio)
{
    remapFolios([=](int) { return newFolio; });
}

int AnyFolioList::EffacerFolio(const TSetFolio& folios)
{
    return removeObjects([&](const TAvecFolio& object) {
        return folios.contains(object.Folio) || folios.contains(object.secondFolio());
    });
}

int AnyFolioList::VerifierSiFolioValide(int lastFolio)
{
    // One side out of range is enough: with lastFolio 4, an object on folios 3 and 5 goes.
    return removeObjects([=](const TAvecFolio& object) {
        return std::min(object.Folio, object.secondFolio()) < 0 ||
               std::max(object.Folio, object.secondFolio()) > lastFolio;
    });
}

} // namespace quimbel
