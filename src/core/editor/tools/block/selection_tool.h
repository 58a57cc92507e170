#pragma once

#include "core/editor/host/canvas_host.h"
#include "core/editor/tools/block/block_site.h"
#include "core/editor/tools/tool.h"

#include <optional>

namespace quimbel {

/// Takes what lies in a rectangle dragged over the document.
class SelectionTool : public HostedTool<CanvasHost> {
public:
    MouseHelp help() const override;
    Cursor cursor() const override { return Cursor::CADRE; }

    void press(const PointerEvent& event) override;
    void move(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancel() override { band_.reset(); }
    bool isBusy() const override { return band_.has_value(); }
    void paintOverlay(const PaintContext& context) const override;

protected:
    SelectionTool(CanvasHost& host, std::shared_ptr<BlockSite> site, TMode mode,
                  BlockChoice choice);

    BlockSite& site() const { return *site_; }
    const std::shared_ptr<BlockSite>& sharedSite() const { return site_; }

    /// The block is not empty.
    virtual void selected(std::unique_ptr<EditorBlock> block, const PointerEvent& event) = 0;
    virtual void selectedNothing();

    /// Keeps the block highlighted while the user is told or asked about it.
    void highlightDuring(const EditorBlock& block, const std::function<void()>& message);

private:
    struct Band {
        TPoint start;
        TPoint end;
    };

    std::shared_ptr<BlockSite> site_;
    BlockChoice choice_;
    std::optional<Band> band_;
    const EditorBlock* highlighted_ = nullptr;
};

} // namespace quimbel
