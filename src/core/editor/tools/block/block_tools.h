#pragma once

#include "core/editor/tools/block/block_rules.h"
#include "core/editor/tools/block/carried_block.h"
#include "core/editor/tools/block/folio_block_site.h"
#include "core/editor/tools/block/selection_tool.h"

namespace quimbel {

/// Places a copy of a block at each click: one that was just selected, the clipboard's or a file's.
class PlaceBlockTool : public HostedTool<CanvasHost> {
public:
    PlaceBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site, TMode mode, QString operation,
                   std::unique_ptr<EditorBlock> block, std::optional<TPoint> grabbedAt = {});
    /// A block of a document made of folios.
    PlaceBlockTool(EditorHost& host, TMode mode, QString operation, const BlockRules& rules,
                   std::unique_ptr<FolioBlock> block, std::optional<TPoint> grabbedAt = {});

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override { follow(event); }
    void paintOverlay(const PaintContext& context) const override { carried_.paint(context); }

private:
    /// A block read from a file follows the pointer freely; the others keep to a row or column.
    bool isConstrained() const { return mode() != TMode::mBlockOuvrir; }
    void follow(const PointerEvent& event);

    std::shared_ptr<BlockSite> site_;
    QString operation_;
    CarriedBlock carried_;
};

class CopyBlockTool : public SelectionTool {
public:
    CopyBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site);
    CopyBlockTool(EditorHost& host, BlockRules rules);

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;
};

/// The document does not change before the drop.
class MoveBlockTool : public SelectionTool {
public:
    MoveBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site);
    explicit MoveBlockTool(EditorHost& host);

    MouseHelp help() const override;
    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void cancel() override;
    bool isBusy() const override { return carried_ || SelectionTool::isBusy(); }
    QSet<const TVisible*> lifted() const override;
    void paintOverlay(const PaintContext& context) const override;
    void documentChanged() override { cancel(); }

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;
    void drop();
    void showSelecting();

    std::optional<CarriedBlock> carried_;
};

class DeleteBlockTool : public SelectionTool {
public:
    DeleteBlockTool(CanvasHost& host, std::shared_ptr<BlockSite> site);
    DeleteBlockTool(EditorHost& host, BlockRules rules);

private:
    void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) override;
};

/// Deletes what the block was taken from, as one undo step with its page of the journal. False
/// when the user cancels the question about a master.
/// The undo caption of the copies put down from a block, taken from the document or read from a
/// file.
QString blockCopyOperation();

bool deleteOriginals(EditorHost& host, const FolioBlock& block, const QString& operation,
                     const QString& journalTitle, bool listSymbols = false);

} // namespace quimbel
