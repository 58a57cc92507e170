#pragma once

#include "core/foundation/geometry/point.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

namespace quimbel {
class SymbolPreview;
} // namespace quimbel

namespace quimbel::zarvel {

/// Moves the fields of the example cable symbol with the mouse, while the user places them freely.
/// A field snaps to the window's snap step; the owner learns where it was dropped.
class CableFieldDrag : public QObject {
public:
    struct Hooks {
        std::function<bool()> active;
        std::function<double()> snapStep; ///< In model units.
        /// Field 1 to 8 and its new place, in the symbol's coordinates.
        std::function<void(int field, TPoint place)> dropped;
    };

    CableFieldDrag(SymbolPreview& preview, Hooks hooks);

    /// The visible field under that pixel of the preview, the first one of 1 to 8.
    std::optional<int> fieldAt(QPointF pixel) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        int field;
        QPointF offset; ///< From the field's anchor to the pressed pixel, in the model.
    };

    bool press(QPointF pixel);
    void move(QPointF pixel);
    void release(QPointF pixel);
    /// The anchor that a field dropped at that pixel takes, on the snap step.
    TPoint snappedAnchor(QPointF pixel) const;
    /// Where the dragged field would land; none when it is over.
    void showOutline(std::optional<TPoint> place);

    SymbolPreview& preview_;
    Hooks hooks_;
    std::optional<Drag> drag_;
};

} // namespace quimbel::zarvel
