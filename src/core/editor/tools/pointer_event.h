#pragma once

#include "core/editor/view/viewport.h"

namespace quimbel {

/// Where the pointer is, in every form that a tool may want.
struct PointerEvent {
    QPointF pixel;
    QPointF exact;  ///< In the model, not snapped: for hitting texts.
    TPoint snapped; ///< To the window's snap step.
    TPoint fine;    ///< To half a millimetre, or its like in inches: for picking.

    Qt::MouseButton button = Qt::NoButton; ///< The one pressed or released.
    Qt::MouseButtons buttons;              ///< Those held.
    Qt::KeyboardModifiers modifiers;

    Viewport viewport;

    static PointerEvent at(QPointF pixel, const Viewport& viewport);

    TPoint snappedTo(double step) const { return viewport.EcranVersModele(pixel, step); }

    /// Texts move by half millimetres while Shift is held.
    TPoint snappedForText() const { return shift() ? snappedTo(halfMillimetre) : snapped; }

    /// That button alone, with no key held but the `allowed` ones.
    bool isLeft(Qt::KeyboardModifiers allowed = {}) const { return is(Qt::LeftButton, allowed); }
    bool isRight(Qt::KeyboardModifiers allowed = {}) const { return is(Qt::RightButton, allowed); }

    bool shift() const { return modifiers & Qt::ShiftModifier; }
    bool ctrl() const { return modifiers & Qt::ControlModifier; }
    bool alt() const { return modifiers & Qt::AltModifier; }

private:
    bool is(Qt::MouseButton wanted, Qt::KeyboardModifiers allowed) const
    {
        return buttons == wanted && !(modifiers & ~allowed);
    }
};

} // namespace quimbel
