#pragma once

#include "core/editor/tools/block/block_rules.h"
#include "core/editor/tools/block/folio_block_site.h"
#include "core/editor/tools/block/selection_tool.h"

namespace quimbel {

/// The block of the Edit menu, shared by all the windows of a frame.
class BlockClipboard {
public:
    explicit BlockClipboard(std::function<void()> changed) : changed_(std::move(changed)) {}

    bool isEmpty() const { return !BlocPressePapier; }
    void store(std::unique_ptr<FolioBlock> block);

    /// Takes all of the active folio.
    void MenuCopierSchemaEntier(EditorHost& host);
    void MenuCollerBlock(EditorHost& host, const BlockRules& rules) const;

private:
    std::unique_ptr<FolioBlock> BlocPressePapier;
    std::function<void()> changed_;
};

class CopyPartTool : public SelectionTool {
public:
    CopyPartTool(EditorHost& host, std::shared_ptr<BlockClipboard> clipboard);

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;

    EditorHost& host_;
    std::shared_ptr<BlockClipboard> clipboard_;
};

class CutPartTool : public SelectionTool {
public:
    CutPartTool(EditorHost& host, std::shared_ptr<BlockClipboard> clipboard);

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;

    std::shared_ptr<BlockClipboard> clipboard_;
};

} // namespace quimbel
