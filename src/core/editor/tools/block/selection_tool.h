#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/tool.h"
#include "core/model/document/block/folio_block.h"

#include <optional>

namespace quimbel {

/// Takes what lies in a rectangle dragged on the active folio.
class SelectionTool : public HostedTool<EditorHost> {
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
    SelectionTool(EditorHost& host, TMode mode, BlockChoice choice);

    /// The block is not empty.
    virtual void selected(std::unique_ptr<FolioBlock> block, const PointerEvent& event) = 0;
    virtual void selectedNothing();

    /// Keeps the block highlighted while the user is told or asked about it.
    void highlightDuring(const FolioBlock& block, const std::function<void()>& message);

private:
    struct Band {
        TPoint start;
        TPoint end;
    };

    BlockChoice choice_;
    std::optional<Band> band_;
    const FolioBlock* highlighted_ = nullptr;
};

} // namespace quimbel
