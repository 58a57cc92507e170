/*
 * Drags a rectangle and turns it into a block. A left press opens the band, moves stretch it, and
 * the left release closes it and asks the site for the contents; the derived tool then receives
 * the block in `selected`, or `selectedNothing` runs. Both corners snap to the same
 * half-millimetre step.
 */
#include "core/editor/tools/block/selection_tool.h"

#include "core/editor/view/rubber_band.h"
#include "core/render/paint_context.h"

#include <QScopedValueRollback>

namespace quimbel {

SelectionTool::SelectionTool(CanvasHost& host, std::shared_ptr<BlockSite> site, TMode mode,
                             BlockChoice choice)
    : HostedTool(host, mode), site_(std::move(site)), choice_(choice)
{
}

MouseHelp SelectionTool::help() const
{
    return {.left = tr("Délimiter"), .escape = tr("Fin")};
}

void SelectionTool::press(const PointerEvent& event)
{
    if (event.isLeft()) {
        const TPoint corner = event.snappedTo(halfMillimetre);
        band_ = Band{corner, corner};
    } else if (event.button == Qt::RightButton && band_) {
        host().AfficherMessageStatut(tr("Bouton non actif actuellement"));
    } else if (event.isRight()) {
        host().AfficherMenuAction();
    }
}

void SelectionTool::move(const PointerEvent& event)
{
    if (band_)
        band_->end = event.snappedTo(halfMillimetre);
}

void SelectionTool::release(const PointerEvent& event)
{
    if (!band_ || event.button != Qt::LeftButton)
        return;
    // The band is cleared before the block is handed on, so a message or question raised by
    // `selected` finds no rubber band left to paint.
    const TPoint start = std::exchange(band_, std::nullopt)->start;
    if (std::unique_ptr<EditorBlock> block =
            site_->take(start, event.snappedTo(halfMillimetre), choice_))
        selected(std::move(block), event);
    else
        selectedNothing();
}

void SelectionTool::selectedNothing()
{
    host().AfficherMessageStatut(tr("Ce bloc est vide"));
}

void SelectionTool::highlightDuring(const EditorBlock& block, const std::function<void()>& message)
{
    // The pointer is borrowed for the length of the message and then restored, even if the message
    // throws, so the overlay does not keep a block that may be gone.
    const QScopedValueRollback<const EditorBlock*> shown(highlighted_, &block);
    host().updateOverlay();
    message();
}

void SelectionTool::paintOverlay(const PaintContext& context) const
{
    if (band_)
        paintRubberBand(context, toRectF(band_->start, band_->end));
    if (highlighted_)
        site_->paint(context.withInk(Ink::Highlight), *highlighted_);
}

} // namespace quimbel
