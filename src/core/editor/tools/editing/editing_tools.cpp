/*
 * Runs the move, modify and delete tools over a finder that passes the target under the pointer to
 * a callback. Hovering shows the target's cursor, help and overlay; pressing searches again and
 * runs its action. Modify and delete need no more than that call, while a move yields a drag that
 * `MoveTool` owns and feeds with events until it reports its end.
 */
#include "core/editor/tools/editing/editing_tools.h"

namespace quimbel {

template <typename T>
PickingTool<T>::PickingTool(CanvasHost& host, TMode mode, Cursor idleCursor, TargetFinder<T> find)
    : HostedTool(host, mode), idleCursor_(idleCursor), find_(std::move(find))
{
}

template <typename T>
void PickingTool<T>::show(const T& target)
{
    host().setCursor(target.cursor);
    host().AfficherAideSouris(target.help);
    overlay_ = target.overlay;
}

template <typename T>
void PickingTool<T>::move(const PointerEvent& event)
{
    if (!find_(event, [this](const T& target) { show(target); }))
        leave();
}

template <typename T>
void PickingTool<T>::leave()
{
    // A drag goes on outside the window, under its own ghost.
    if (isBusy())
        return;
    // The fields not named take their defaults, which also clears the last target's overlay.
    show({.cursor = idleCursor_});
}

template <typename T>
void PickingTool<T>::paintOverlay(const PaintContext& context) const
{
    if (overlay_)
        overlay_(context);
}

template <typename T>
void PickingTool<T>::pressTarget(const PointerEvent& event,
                                 const std::function<void(const T&)>& use)
{
    // Cleared before the action, which may open a dialog or change the very object the overlay
    // shows.
    overlay_ = {};
    host().updateOverlay();
    if (find_(event, use))
        return;
    if (event.isRight())
        host().AfficherMenuAction();
    else
        host().AfficherMessageStatut(tr("il n'y a pas d'objet ici"));
}

// The member templates are defined here, so another target type needs its own line to link.
template class PickingTool<MoveTarget>;
template class PickingTool<Target>;

MoveTool::MoveTool(CanvasHost& host, TargetFinder<MoveTarget> find)
    : PickingTool(host, TMode::mDeplacer, Cursor::DEPLACER, std::move(find))
{
}

void MoveTool::press(const PointerEvent& event)
{
    // During a drag, a press belongs to it and never picks another object.
    if (drag_) {
        if (drag_->press(event))
            endDrag();
        return;
    }
    afterDrop_ = {};
    pressTarget(event, [this](const MoveTarget& target) { drag_ = target.act(); });
    // The action may give null, as when `grabCaption` refuses the button; no drag starts then.
    if (drag_)
        host().Rafraichir();
}

void MoveTool::move(const PointerEvent& event)
{
    if (drag_)
        drag_->move(event);
    else
        PickingTool::move(event);
}

void MoveTool::release(const PointerEvent& event)
{
    if (drag_ && drag_->release(event))
        endDrag();
}

bool MoveTool::key(const QKeyEvent& key, const PointerEvent& pointer)
{
    return drag_ && drag_->key(key, pointer);
}

void MoveTool::endDrag()
{
    // Read first, because `cancel` destroys the drag. After a commit, that destruction no longer
    // puts anything back.
    afterDrop_ = drag_->afterDrop();
    cancel();
}

void MoveTool::cancel()
{
    if (!drag_)
        return;
    // Reset before repainting, so that `lifted` is empty and the folio shows the objects again.
    drag_.reset();
    host().Rafraichir();
}

bool MoveTool::escape()
{
    // Noted before `cancel` clears the drag, to report whether there was one to stop.
    const bool dragging = isBusy();
    cancel();
    return dragging;
}

QSet<const TVisible*> MoveTool::lifted() const
{
    return drag_ ? drag_->lifted() : QSet<const TVisible*>();
}

void MoveTool::paintOverlay(const PaintContext& context) const
{
    PickingTool::paintOverlay(context);
    if (drag_)
        drag_->paintOverlay(context);
    else if (afterDrop_)
        afterDrop_(context);
}

void MoveTool::documentChanged()
{
    PickingTool::documentChanged();
    afterDrop_ = {};
}

ModifyTool::ModifyTool(CanvasHost& host, TargetFinder<Target> find)
    : PickingTool(host, TMode::mModifier, Cursor::MODIFIER, std::move(find))
{
}

void ModifyTool::press(const PointerEvent& event)
{
    pressTarget(event, [](const Target& target) { target.act(); });
}

DeleteTool::DeleteTool(CanvasHost& host, TargetFinder<Target> find)
    : PickingTool(host, TMode::mSupprimer, Cursor::SUPRIMER, std::move(find))
{
}

void DeleteTool::press(const PointerEvent& event)
{
    pressTarget(event, [](const Target& target) { target.act(); });
}

} // namespace quimbel
