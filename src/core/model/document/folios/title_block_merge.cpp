/*
 * Counts what a title block holds and which objects on a sheet could join it, then moves those
 * objects out of the document's lists.
 */
#include "core/model/document/folios/title_block_merge.h"

#include "core/model/document/folio_document.h"

namespace quimbel {
namespace {

auto isTitleBlockCandidate(int folio)
{
    // Resolved at compile time: an object type without a NatureObjet field qualifies by its folio
    // alone.
    return [folio](const auto& object) {
        if constexpr (requires { object.NatureObjet; })
            return object.Folio == folio && object.NatureObjet == TNatureObjet::noNone;
        else
            return object.Folio == folio;
    };
}

void moveCandidates(auto& list, int folio, auto& titleBlock)
{
    for (const auto* object : list.onFolio(folio, isTitleBlockCandidate(folio)))
        titleBlock.push_back(*object);
    // onFolio gives pointers to the list's own objects, so removal has to wait until each one has
    // been copied.
    list.removeIf(isTitleBlockCandidate(folio));
}

} // namespace

TitleBlockCounts titleBlockCounts(const TFolio& folio)
{
    return {folio.LCartoucheTex.size(), folio.LCartoucheDst.size(), folio.LCartoucheLog.size()};
}

TitleBlockCounts titleBlockCandidates(const FolioDocument& document, int folio)
{
    const auto count = [folio](const auto& list) {
        return int(list.onFolio(folio, isTitleBlockCandidate(folio)).size());
    };
    return {count(document.ListT), count(document.ListDst), count(document.ListLo)};
}

void mergeIntoTitleBlock(FolioDocument& document, int folio)
{
    TFolio& sheet = document.folio(folio);
    sheet.CalculerCadreRepere();
    // Works on the document's list of texts, so it has to run before the next line empties that
    // list of them.
    document.ListT.ConvertirTexteEnCartouche(folio);
    moveCandidates(document.ListT, folio, sheet.LCartoucheTex);
    moveCandidates(document.ListDst, folio, sheet.LCartoucheDst);
    moveCandidates(document.ListLo, folio, sheet.LCartoucheLog);
}

} // namespace quimbel
