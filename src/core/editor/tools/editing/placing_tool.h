/*
 * Keeps one ghost object that follows the pointer and is painted as an overlay. place() appends a
 * copy of it to a list of the document as one edit, and the ghost stays for the next copy. Derived
 * tools call place() and may override anchorFor() to choose another point than the snapped one.
 */
#pragma once

#include "core/editor/host/editor_host.h"
#include "core/editor/tools/tool.h"
#include "core/render/paint_object.h"

namespace quimbel {

/// Hangs an object on the pointer by its `Pos`, and places a copy at every left click.
template <typename Object>
class PlacingTool : public HostedTool<EditorHost> {
public:
    void move(const PointerEvent& event) override
    {
        ghost_.Pos = anchorFor(event);
        ghost_.Folio = host().activeFolio();
        seen_ = true;
    }

    void paintOverlay(const PaintContext& context) const override
    {
        // Before the first move the ghost has no position taken from the pointer, so nothing is
        // drawn.
        if (seen_)
            paint(context, ghost_);
    }

protected:
    PlacingTool(EditorHost& host, TMode mode, Object object)
        : HostedTool(host, mode), ghost_(std::move(object))
    {
    }

    virtual TPoint anchorFor(const PointerEvent& event) const { return event.snapped; }

    void place(const PointerEvent& event, const QString& operation, const auto& list)
    {
        // Brings Pos and Folio up to this event first; otherwise the copy would land where the
        // last move left the ghost.
        move(event);
        Edit edit(host(), operation);
        edit.change(list).push_back(ghost_);
        edit.commit();
    }

    Object ghost_;

private:
    bool seen_ = false;
};

} // namespace quimbel
