/*
 * Hangs a block on the pointer and leaves painting, landing checks and insertion to its site. The
 * last snapped point steers it: until there is one, nothing is painted and the next event
 * positions the block there; afterwards each event adds a displacement.
 */
#include "core/editor/tools/block/carried_block.h"

#include "core/foundation/geometry/distance.h"

namespace quimbel {

CarriedBlock::CarriedBlock(BlockSite& site, std::unique_ptr<EditorBlock> block,
                           std::optional<TPoint> grabbedAt)
    : site_(site), block_(std::move(block)), last_(grabbedAt)
{
}

void CarriedBlock::follow(const PointerEvent& event)
{
    site_.follow(*block_, !last_);
    if (!last_)
        block_->Positionner(event.snapped);
    else if (*last_ != event.snapped)
        block_->Deplacer(VecteurContraint(*last_, event.snapped, event.modifiers));
    last_ = event.snapped;
}

void CarriedBlock::turn()
{
    block_->Tourner(block_->handle());
}

void CarriedBlock::paint(const PaintContext& context) const
{
    if (last_)
        site_.paint(context, *block_);
}

bool CarriedBlock::mayLand(const QSet<const TVisible*>& ignored) const
{
    return site_.mayLand(*block_, ignored);
}

void CarriedBlock::PoserBloc(const QString& operation)
{
    // The counter lives as long as the carried block, so it runs on from one drop to the next.
    site_.place(*block_, operation, Ctr_PoseBlock);
}

} // namespace quimbel
