/*
 * Connects the block tools to a symbol window. take copies the objects within a rectangle; the
 * methods that change the symbol each open a SymbolEdit, let the block alter that edit's symbol
 * and end with commit or amend. Blocks arrive as EditorBlock and are cast to TBlock without a
 * check, so only blocks of that type may be passed in.
 */
#include "symbol_editor/blocks/symbol_block_site.h"

#include "core/editor/tools/block/block_tools.h"
#include "core/foundation/text/translate.h"
#include "core/render/paint_context.h"
#include "core/render/symbol/symbol_painter.h"
#include "symbol_editor/blocks/symbol_block.h"

namespace quimbel::plenor {

void paintBlock(const PaintContext& context, const TBlock& block)
{
    paint(context, block.Objets, Pass::Whole,
          {.fields = false, .crossReferences = false, .plainBackground = true});
}

std::unique_ptr<EditorBlock> SymbolBlockSite::take(TPoint corner1, TPoint corner2,
                                                   const BlockChoice&) const
{
    // The filter is asked at each call, so a change of the detected kinds counts from the next
    // rectangle on. When nothing is taken the result is null, not a block without objects.
    auto block = std::make_unique<TBlock>(
        TBlock::Creer(host_.symbol(), corner1, corner2, host_.viewport().Accro(), filter_()));
    return block->IsVide() ? nullptr : std::move(block);
}

void SymbolBlockSite::paint(const PaintContext& context, const EditorBlock& block) const
{
    paintBlock(context, static_cast<const TBlock&>(block));
}

void SymbolBlockSite::place(EditorBlock& block, const QString& operation, int& placed)
{
    SymbolEdit edit(host_, operation);
    static_cast<const TBlock&>(block).Ajouter(edit.document().symbol());
    // The copies put down from one block are one undo step, unless something came between;
    // each paste of a part is a step of its own.
    const std::pair step{host_.history().stepsTaken(), host_.history().undoCount()};
    // The first copy arrives with placed at 0 and commits. The second finds the history still at
    // the pair noted in lastCopy_ and amends, so one undo removes both.
    if (operation == blockCopyOperation() && placed > 0 && step == lastCopy_)
        edit.amend();
    else
        edit.commit();
    // Read again after the edit, since the numbers in step date from before it was concluded.
    lastCopy_ = {host_.history().stepsTaken(), host_.history().undoCount()};
    ++placed;
}

void SymbolBlockSite::replaceOriginals(const EditorBlock& block, const QString& operation)
{
    const auto& moved = static_cast<const TBlock&>(block);
    // Removal and insertion share one edit, so a single undo brings back the originals. The moved
    // objects end up last in their lists.
    SymbolEdit edit(host_, operation);
    moved.Supprimer(edit.document().symbol());
    moved.Ajouter(edit.document().symbol());
    edit.commit();
}

bool SymbolBlockSite::deleteOriginals(const EditorBlock& block, const QString& operation,
                                      const QString&)
{
    SymbolEdit edit(host_, operation);
    static_cast<const TBlock&>(block).Supprimer(edit.document().symbol());
    edit.commit();
    return true;
}

QString SymbolBlockSite::inventory(const EditorBlock& block) const
{
    // Every kind that the deletion removes is named, curves and texts too.
    const TSymbole& objects = static_cast<const TBlock&>(block).Objets;
    // Closed outlines and plain backgrounds are counted together, just as one filter flag lets
    // both through.
    const std::pair<QString, std::size_t> lines[] = {
        {tr("Contour"), objects.LCo.size()},
        {tr("Arc"), objects.LAr.size()},
        {tr("Contour fermé"), objects.LZo.size() + objects.LFs.size()},
        {tr("Broche"), objects.LBr.size()},
        {tr("Mini-Dessin"), objects.LMd.size()},
        {tr("Courbe de Bezier"), objects.LCb.size()},
        {tr("Texte"), objects.LTe.size()},
    };
    QString text;
    for (const auto& [kind, count] : lines)
        text += kind + ": " + QString::number(count) + "\r";
    return text;
}

} // namespace quimbel::plenor
