/*
 * Adds a corner to an existing outline by cutting it in two and letting the user drag the joint. A
 * press opens an edit, splits the outline in that edit's document and starts a corner drag. Moves
 * and painting are passed to the drag while it exists, and otherwise a move only updates the
 * cursor and the hint. Release finishes the drag and commits, while cancel drops both without a
 * commit.
 */
#include "symbol_editor/tools/drawing/corner_insertion_tool.h"

#include "core/editor/picking/symbol_picker.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/constrained_point.h"
#include "symbol_editor/tools/moving/outline_drags.h"

namespace quimbel::plenor {

// The filter is kept by reference, so it must outlive the tool and its current state applies at
// each press.
CornerInsertionTool::CornerInsertionTool(SymbolHost& host, const TDetection& filter)
    : HostedTool(host, mAngleInserer), filter_(filter)
{
}

// Defined here because the header only declares OutlineCornerDrag, and unique_ptr needs the
// complete type to delete it.
CornerInsertionTool::~CornerInsertionTool() = default;

MouseHelp CornerInsertionTool::help() const
{
    return {.left = tr("Insérer"), .escape = tr("Fin")};
}

void CornerInsertionTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        host().AfficherMenuAction();
        return;
    }
    if (!event.isLeft() || drag_ || !filter_.Contour)
        return;
    const Hit<TContour> outline = SymbolPicker(host(), event).ContourSousPoint();
    // Only a hit between the two ends can be split; one on an end is refused like a miss.
    if (!outline || outline.part != TPositionSD::pEntre) {
        host().AfficherMessageStatut(tr("il n'y a pas de contour ici"));
        return;
    }
    // The order matters: split() writes through this edit, and the drag must start once the two
    // halves already meet at the new corner.
    edit_.emplace(host(), tr("Nouvel angle"));
    split(outline.index, event.snapped);
    drag_ = std::make_unique<OutlineCornerDrag>(host(), event.snapped, event, tr("Nouvel angle"));
    host().Rafraichir();
}

void CornerInsertionTool::split(int index, TPoint corner)
{
    TListContour& outlines = edit_->document().symbol().LCo;
    // The old end is saved before it is overwritten. Splitting (0, 0)-(100, 0) at (40, 0) leaves
    // (0, 0)-(40, 0) in place and appends (40, 0)-(100, 0).
    const TPoint end = outlines.at(std::size_t(index)).A2;
    outlines[std::size_t(index)].A2 = corner;
    // The second half has the looks of a new outline, whatever the first one's.
    outlines.emplace_back(corner, end, newOutlineColour());
}

void CornerInsertionTool::move(const PointerEvent& event)
{
    // Moves the corner only while the left button alone is held; with any other combination the
    // drag waits where it is.
    if (drag_ && event.buttons == Qt::LeftButton)
        drag_->move(event);
    else if (!drag_)
        hover(event);
}

void CornerInsertionTool::hover(const PointerEvent& event)
{
    const Hit<TContour> outline =
        filter_.Contour ? SymbolPicker(host(), event).ContourSousPoint() : Hit<TContour>();
    if (outline && outline.part == TPositionSD::pEntre) {
        host().setCursor(Cursor::OK);
        host().AfficherAideSouris(
            {.left = tr("Supprimer le contour ") + outline->TexteInfo_LongueurPN(),
             .escape = tr("Fin")});
    } else {
        host().setCursor(Cursor::Arrow);
        host().AfficherAideSouris(help());
    }
}

void CornerInsertionTool::release(const PointerEvent& event)
{
    if (!drag_)
        return;
    // The drag takes its final position before the commit, so that the position belongs to the
    // same step.
    drag_->release(event);
    drag_.reset();
    edit_->commit();
    edit_.reset();
    host().Rafraichir();
}

void CornerInsertionTool::cancel()
{
    drag_.reset();
    edit_.reset();
    host().Rafraichir();
}

QSet<const TVisible*> CornerInsertionTool::lifted() const
{
    return drag_ ? drag_->lifted() : QSet<const TVisible*>();
}

void CornerInsertionTool::paintOverlay(const PaintContext& context) const
{
    if (drag_)
        drag_->paintOverlay(context);
}

} // namespace quimbel::plenor
