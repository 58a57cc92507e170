#pragma once

#include "core/editor/tools/block/block_rules.h"
#include "core/editor/tools/block/folio_block_site.h"
#include "core/editor/tools/block/selection_tool.h"

namespace quimbel {

/// The block of the Edit menu, shared by all the windows of a frame.
class BlockClipboard {
public:
    /// Draws a picture of a part taken for the clipboard, where the program puts one.
    using PictureTaker = std::function<void(EditorHost&, const FolioBlock&)>;

    explicit BlockClipboard(std::function<void()> changed, PictureTaker picture = {})
        : changed_(std::move(changed)), picture_(std::move(picture))
    {
    }

    bool isEmpty() const { return !BlocPressePapier; }
    void store(std::unique_ptr<FolioBlock> block);
    /// Hands the program's picture taker a part about to be stored.
    void takePicture(EditorHost& host, const FolioBlock& block) const;

    /// Takes all of the active folio.
    void MenuCopierSchemaEntier(EditorHost& host);
    void MenuCollerBlock(EditorHost& host, const BlockRules& rules) const;

private:
    std::unique_ptr<FolioBlock> BlocPressePapier;
    std::function<void()> changed_;
    PictureTaker picture_;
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
    CutPartTool(EditorHost& host, std::shared_ptr<BlockClipboard> clipboard, BlockRules rules = {});

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;

    EditorHost& host_;
    std::shared_ptr<BlockClipboard> clipboard_;
};

} // namespace quimbel
