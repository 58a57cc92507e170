#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/pointer_event.h"
#include "core/model/document/block/folio_block.h"

#include <optional>

namespace quimbel {

/// A block that hangs on the pointer.
class CarriedBlock {
public:
    /// Without a point by which it was grabbed, its middle comes under the pointer.
    CarriedBlock(EditorHost& host, std::unique_ptr<FolioBlock> block,
                 std::optional<TPoint> grabbedAt = {});

    const FolioBlock& block() const { return *block_; }

    /// Along a row with Ctrl, along a column with Alt.
    void follow(const PointerEvent& event);
    void turn();
    void paint(const PaintContext& context) const;

    /// False, with a message, when the options forbid that its pins touch those of other symbols.
    bool mayLand(const QSet<const TVisible*>& ignored = {}) const;

    /// Inserts a copy where it hangs, renamed as the options say, as one undo step.
    void PoserBloc(const QString& operation);

private:
    void renameCopy(TSymbole& copy, const TSymbole& source);

    EditorHost& host_;
    std::unique_ptr<FolioBlock> block_;
    std::optional<TPoint> last_;
    int Ctr_PoseBlock = 0;
};

} // namespace quimbel
