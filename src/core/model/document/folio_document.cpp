/*
 * Gathers the lists of a document in a set order, so that shared operations can loop over them
 * without knowing the kind of document, and finds the active folio. The rest is mostly default
 * answers to virtual functions, written for objects that lie on one folio; a derived document
 * overrides them where its own objects differ.
 */
#include "core/model/document/folio_document.h"

#include "core/model/document/folios/folio_copy.h"
#include "core/model/document/text_walk.h"
#include "core/model/object/fonts.h"

namespace quimbel {

// Forwards to the virtual overload, as the const forms of `folios`, `settings` and `folioLists`
// do. Overrides must therefore change nothing, since they also run on const documents.
const QString* FolioDocument::numberingMethodFile() const
{
    return const_cast<FolioDocument*>(this)->numberingMethodFile();
}

std::vector<ObjectTexts> FolioDocument::ownObjectTexts() const
{
    return {};
}

const TListFolio& FolioDocument::folios() const
{
    return const_cast<FolioDocument*>(this)->folios();
}

const DocumentHeader& FolioDocument::settings() const
{
    return const_cast<FolioDocument*>(this)->settings();
}

// The pointers are to members, so they last no longer than the document. Revisions are left out,
// as they are not placed on folios; `lists` adds them.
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
    std::vector<AnyList*> all{&folios()};
    std::ranges::copy(folioLists(), std::back_inserter(all));
    all.push_back(&ListRev);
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

// With 3 folios and a stored index of 7 this gives 0. It also gives 0 without folios, so the
// result still needs `GetFolio`.
int FolioDocument::activeFolio() const
{
    return FolioValide(settings().FActif) ? settings().FActif : 0;
}

// Unlike the const form, stores the corrected index back into the settings.
TFolio* FolioDocument::FolioActif()
{
    setActiveFolio(activeFolio());
    return GetFolio(activeFolio());
}

const TFolio* FolioDocument::FolioActif() const
{
    return GetFolio(activeFolio());
}

TVerrouFolio FolioDocument::VerrouFolioActif() const
{
    return FolioActif() ? FolioActif()->Verrou : TVerrouFolio();
}

// Ignores the folio and changes the whole object. An object with sides on several folios needs an
// override, here and in `extentOnFolio`.
void FolioDocument::changeOnFolio(TAvecFolio& object, int,
                                  const std::function<void(TVisible&)>& change)
{
    change(object);
}

TTaille FolioDocument::extentOnFolio(const AnyFolioList& list, const TAvecFolio& object, int) const
{
    return list.extentOf(object);
}

void FolioDocument::copyToFolio(AnyFolioList& list, const TAvecFolio& object, const FolioCopy& copy)
{
    // All the folio indices of the copy become the target, which would join the two sides of an
    // object that spans folios.
    list.appendCopy(object).remapFolios([&](int) { return copy.target; });
}

std::vector<const AnyFolioList*> FolioDocument::listsKeptOnPage() const
{
    return {&ListS, &ListT, &ListZt, &ListZn, &ListDst, &ListDat, &ListDcb, &ListTab};
}

bool FolioDocument::hasSameContents(const FolioDocument& other) const
{
    // The tuple holds references, so no list is copied. The layout of text zones is not compared,
    // nor are the folios and settings, which belong to the derived class.
    const auto contents = [](const FolioDocument& of) {
        return std::tie(of.ListS, of.ListT, of.ListZt, of.ListZn, of.ListLo, of.ListDst, of.ListDat,
                        of.ListDcb, of.ListRev, of.ListTab, of.NewImageAP, of.Dive1, of.Compteur);
    };
    return contents(*this) == contents(other);
}

// Texts, drawings, curves and pictures do not count against it, and an empty folio qualifies.
bool FolioDocument::FolioBornier(int folio) const
{
    const auto has = [&](const AnyFolioList& list) { return list.NombreObjet(folio) > 0; };
    return !has(ListS) && !has(ListTab) && !has(ListZt) && !has(ListZn);
}

// Part 0 gives " 1"; without numbering, all the parts get the same empty suffix.
QString FolioDocument::tablePartSuffix(bool numbered, int part) const
{
    return numbered ? ' ' + QString::number(part + 1) : QString();
}

int FolioDocument::NbFolioBornier() const
{
    int count = 0;
    // The test is virtual, so a derived document's own rule is the one counted.
    for (int folio = 0; folio < folioCount(); ++folio)
        count += FolioBornier(folio);
    return count;
}

} // namespace quimbel
