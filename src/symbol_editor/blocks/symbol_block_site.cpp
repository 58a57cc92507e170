#include "symbol_editor/blocks/symbol_block_site.h"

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
    edit.commit();
    ++placed;
}

void SymbolBlockSite::replaceOriginals(const EditorBlock& block, const QString& operation)
{
    const auto& moved = static_cast<const TBlock&>(block);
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
    const TSymbole& objects = static_cast<const TBlock&>(block).Objets;
    return tr("Contours: %1\rArcs: %2\rCourbes: %3\rContours fermés: %4\rBroches: %5\r"
              "Mini dessins: %6\rTextes: %7")
        .arg(objects.LCo.size())
        .arg(objects.LAr.size())
        .arg(objects.LCb.size())
        .arg(objects.LZo.size() + objects.LFs.size())
        .arg(objects.LBr.size())
        .arg(objects.LMd.size())
        .arg(objects.LTe.size());
}

} // namespace quimbel::plenor
