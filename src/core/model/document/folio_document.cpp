#include "core/model/document/folio_document.h"

#include "core/model/object/fonts.h"

namespace quimbel {

const TListFolio& FolioDocument::folios() const
{
    return const_cast<FolioDocument*>(this)->folios();
}

const DocumentHeader& FolioDocument::settings() const
{
    return const_cast<FolioDocument*>(this)->settings();
}

int FolioDocument::activeFolio() const
{
    return FolioValide(settings().FActif) ? settings().FActif : 0;
}

TFolio* FolioDocument::FolioActif()
{
    if (folioCount() == 0)
        return nullptr;
    setActiveFolio(activeFolio());
    return &folio(activeFolio());
}

const TFolio* FolioDocument::FolioActif() const
{
    return folioCount() > 0 ? &folio(activeFolio()) : nullptr;
}

std::vector<AnyFolioList*> FolioDocument::folioLists()
{
    std::vector<AnyFolioList*> all = ownLists();
    all.insert(all.begin(), &ListS);
    all.insert(all.end(),
               {&ListTab, &ListT, &ListZt, &ListZn, &ListDst, &ListDat, &ListDcb, &ListLo});
    return all;
}

std::vector<const AnyFolioList*> FolioDocument::folioLists() const
{
    const auto all = const_cast<FolioDocument*>(this)->folioLists();
    return {all.begin(), all.end()};
}

std::vector<AnyList*> FolioDocument::lists()
{
    std::vector<AnyList*> all{&folios(), &ListRev};
    std::ranges::copy(folioLists(), std::back_inserter(all));
    return all;
}

void FolioDocument::visitFonts(const FontVisitor& visit)
{
    folios().visitFonts(visit);
    visitObjectFonts(visit);
}

void FolioDocument::visitObjectFonts(const FontVisitor& visit)
{
    for (AnyFolioList* list : folioLists())
        Fonts(list->objects()).visit(visit);
}

} // namespace quimbel
