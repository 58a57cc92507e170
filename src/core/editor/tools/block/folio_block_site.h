/*
 * Binds the general block tools to a document made of folios. The tools hand over blocks as
 * `EditorBlock`; the site casts them back to `FolioBlock` with the helpers at the end, and
 * combines the host's options with the program's rules. The casts are unchecked, so a block must
 * come from a document of this kind.
 */
#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/block/block_rules.h"
#include "core/editor/tools/block/block_site.h"
#include "core/editor/tools/block/paste_names.h"
#include "core/model/document/block/folio_block.h"

namespace quimbel {

/// The blocks of a document made of folios: taken on the active folio, put down with the copy
/// options and the program's rules.
class FolioBlockSite : public BlockSite {
public:
    // The default rules are empty; the preparing and inventory hooks are tested before they are
    // called. The host is held by reference and must outlive the site.
    FolioBlockSite(EditorHost& host, BlockRules rules = {}) : host_(host), rules_(std::move(rules))
    {
    }

    std::unique_ptr<EditorBlock> take(TPoint corner1, TPoint corner2,
                                      const BlockChoice& choice) const override;
    void paint(const PaintContext& context, const EditorBlock& block) const override;
    void prepareForPlacing(EditorBlock& block) const override;
    void follow(EditorBlock& block, bool starting) const override;
    bool mayLand(const EditorBlock& block, const QSet<const TVisible*>& ignored) const override;
    // `placed` belongs to the caller and goes up by one for each drop whose copies are renamed.
    void place(EditorBlock& block, const QString& operation, int& placed) override;
    void replaceOriginals(const EditorBlock& block, const QString& operation) override;
    bool deleteOriginals(const EditorBlock& block, const QString& operation,
                         const QString& journalTitle) override;
    QString inventory(const EditorBlock& block) const override;

private:
    void renameCopy(TSymbole& copy, const TSymbole& source, int placed, PasteNames& names);

    EditorHost& host_;
    BlockRules rules_;
};

/// The site hands these only its own blocks.
inline const FolioBlock& folioBlock(const EditorBlock& block)
{
    return static_cast<const FolioBlock&>(block);
}

inline FolioBlock& folioBlock(EditorBlock& block)
{
    return static_cast<FolioBlock&>(block);
}

// Hands ownership over without copying the block. The pointer must not be null, since it is
// dereferenced for the cast.
inline std::unique_ptr<FolioBlock> folioBlock(std::unique_ptr<EditorBlock> block)
{
    return std::unique_ptr<FolioBlock>(&folioBlock(*block.release()));
}

} // namespace quimbel
