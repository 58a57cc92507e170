/*
 * Paints a block list by list, later lists over earlier ones, so that the order in which `lists`
 * is filled is the stacking on the sheet: the contents, then the title block, then the frame.
 */
#include "core/render/folio/block_painter.h"

#include "core/model/document/block/folio_block.h"
#include "core/render/paint_object.h"

namespace quimbel {

namespace {

/// Back to front: pictures and drawings, then the other kinds, the texts last.
std::vector<const AnyFolioList*> blockPaintOrder(const FolioDocument& contents)
{
    std::vector<const AnyFolioList*> lists{&contents.ListLo, &contents.ListDst, &contents.ListDat,
                                           &contents.ListDcb};
    // Skipping the lists that are already placed keeps their objects from being painted twice and
    // leaves them at the back.
    for (const AnyFolioList* list : contents.folioLists()) {
        if (std::ranges::find(lists, list) == lists.end())
            lists.push_back(list);
    }
    return lists;
}

} // namespace

void DessinerExt(const PaintContext& context, const FolioBlock& block, bool withTitleBlock,
                 bool withFrame)
{
    std::vector<const AnyFolioList*> lists = blockPaintOrder(block.contents());
    if (withTitleBlock)
        lists.insert(lists.end(), {&block.LCartLog, &block.LCartTex, &block.LCartDst});
    if (withFrame)
        lists.insert(lists.end(), {&block.LCadreTex, &block.LCadreDst});

    // A copy, so that the caller's context keeps its folio while these objects are painted on the
    // block's own.
    PaintContext onItsFolio = context;
    onItsFolio.folio = block.Folio;
    for (const AnyFolioList* list : lists) {
        for (const TAvecFolio* object : list->objects())
            paint(onItsFolio, *object);
    }
}

} // namespace quimbel
