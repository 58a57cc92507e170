#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/block/block_site.h"
#include "symbol_editor/window/detection.h"

#include <functional>
#include <utility>

namespace quimbel::plenor {

class TBlock;

/// How the block tools take, show, put down and give back the blocks of a symbol window. Each
/// change is one undo step.
class SymbolBlockSite : public BlockSite {
public:
    SymbolBlockSite(SymbolHost& host, std::function<TDetection()> filter)
        : host_(host), filter_(std::move(filter))
    {
    }

    std::unique_ptr<EditorBlock> take(TPoint corner1, TPoint corner2,
                                      const BlockChoice& choice) const override;
    void paint(const PaintContext& context, const EditorBlock& block) const override;
    void place(EditorBlock& block, const QString& operation, int& placed) override;
    void replaceOriginals(const EditorBlock& block, const QString& operation) override;
    bool deleteOriginals(const EditorBlock& block, const QString& operation,
                         const QString& journalTitle) override;
    QString inventory(const EditorBlock& block) const override;

private:
    SymbolHost& host_;
    std::function<TDetection()> filter_;
    std::pair<qint64, int> lastCopy_{-1, -1}; ///< The undo step of the last copy placed.
};

/// Draws the objects of a block, without fields.
void paintBlock(const PaintContext& context, const TBlock& block);

} // namespace quimbel::plenor
