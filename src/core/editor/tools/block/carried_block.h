#pragma once

#include "core/editor/host/canvas_host.h"
#include "core/editor/tools/block/block_site.h"
#include "core/editor/tools/pointer_event.h"

#include <optional>

namespace quimbel {

/// A block that hangs on the pointer.
class CarriedBlock {
public:
    /// Without a point by which it was grabbed, its handle comes under the pointer.
    CarriedBlock(BlockSite& site, std::unique_ptr<EditorBlock> block,
                 std::optional<TPoint> grabbedAt = {});

    const EditorBlock& block() const { return *block_; }

    /// Along a row with Ctrl, along a column with Alt.
    void follow(const PointerEvent& event);
    void turn();
    void paint(const PaintContext& context) const;

    /// False, with a message, when the document's rules forbid it to land where it hangs.
    bool mayLand(const QSet<const TVisible*>& ignored = {}) const;

    /// Inserts a copy where it hangs, as one undo step.
    void PoserBloc(const QString& operation);

private:
    BlockSite& site_;
    std::unique_ptr<EditorBlock> block_;
    std::optional<TPoint> last_;
    int Ctr_PoseBlock = 0;
};

} // namespace quimbel
