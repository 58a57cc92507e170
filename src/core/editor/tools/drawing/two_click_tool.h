#pragma once

#include "core/editor/host/canvas_host.h"
#include "core/editor/tools/tool.h"
#include "core/foundation/geometry/drawing_constraint.h"
#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"

#include <optional>

namespace quimbel {

/// Draws a figure from a first click to a second one. The right button drops it. `Host` is any
/// editor's, so that each draws its own figures with it.
template <std::derived_from<CanvasHost> Host>
class TwoClickTool : public HostedTool<Host> {
public:
    MouseHelp help() const override
    {
        return {tr("Débuter / Terminer, ALT: Forcer à 45°"), tr("Annuler"), tr("Fin")};
    }

    void press(const PointerEvent& event) override
    {
        if (event.isRight()) {
            if (!std::exchange(first_, std::nullopt))
                this->host().AfficherMenuAction();
        } else if (event.button == Qt::LeftButton) {
            TwoClickTool::move(event);
            if (!first_)
                second_ = event.snapped;
            else if (!finish())
                return first_.reset();
            first_ = second_;
            stretch(second_, second_);
        }
    }

    void move(const PointerEvent& event) override
    {
        if (!first_)
            return;
        second_ = event.alt() ? constraint_.PointCoude45(*first_, event.snapped) : event.snapped;
        stretch(*first_, second_);
    }

    void cancel() override { first_.reset(); }
    bool isBusy() const override { return first_.has_value(); }

    void paintOverlay(const PaintContext& context) const override
    {
        if (first_)
            paint(context, figure());
    }

protected:
    using HostedTool<Host>::HostedTool;

    /// Gives the figure its shape.
    virtual void stretch(TPoint first, TPoint second) = 0;
    virtual const TVisible& figure() const = 0;
    /// True to go on with another figure from the second point.
    virtual bool finish() = 0;

private:
    std::optional<TPoint> first_;
    TPoint second_;
    DrawingConstraint constraint_;
};

} // namespace quimbel
