#pragma once

#include "core/editor/host/symbol_host.h"
#include "core/editor/tools/editing/drag.h"
#include "symbol_editor/tools/moving/pin_text_frame.h"
#include "symbol_editor/tools/moving/symbol_grip.h"

#include <functional>
#include <optional>

namespace quimbel::plenor {

/// A pin by its connection point, to the pointer's snapped point; its name and number keep
/// their offsets from it.
class PinDrag : public LiveDrag {
public:
    PinDrag(SymbolHost& host, const TBroche& pin, const PointerEvent& grab);

    void move(const PointerEvent& event) override;

private:
    TBroche& pin_;
    const TBroche start_;
    TPoint reference_;
    QPointF grabbed_;
    bool moved_ = false;
};

/// The name or the number of a pin, alone. A frame of the text's size stands for it on the way,
/// its corner snapped; on release the text's anchor, found back from the frame, is snapped.
class PinTextDrag : public LiveDrag {
public:
    enum class Text { name, number };

    PinTextDrag(SymbolHost& host, const TBroche& pin, Text text, const PointerEvent& grab);

    void move(const PointerEvent& event) override;
    void paintOverlay(const PaintContext& context) const override;

protected:
    void drop() override;

private:
    TPoint& anchor() { return text_ == Text::name ? pin_.PosNom : pin_.PosNum; }
    /// Where the pointer would leave the anchor: a name standing on end is not held to its row
    /// or column by Ctrl and Alt.
    TPoint anchorFor(const PointerEvent& event) const;

    TBroche& pin_;
    Text text_;
    PinTextFrame frame_;
    TPoint start_;   ///< The anchor at the grab.
    QPointF offset_; ///< From the frame's corner to the pointer, in pixels.
    QPointF grabbed_;
    TPoint corner_; ///< Of the frame, in the model.
    std::optional<PointerEvent> last_;
};

/// A mini drawing or a text of the symbol, by its position.
template <typename T>
class PositionDrag : public LiveDrag {
public:
    PositionDrag(SymbolHost& host, const QString& operation, const T& object,
                 const PointerEvent& grab)
        : LiveDrag(host, operation), object_(lift(object)), grip_(object.Pos, grab)
    {
    }

    void move(const PointerEvent& event) override { object_.Pos = grip_.follow(event); }

private:
    T& object_;
    SymbolGrip grip_;
};

/// A point of the symbol itself: a field, the cabinet view's label, the cross-reference table.
/// The symbol is repainted as it goes.
class SymbolPointDrag : public LiveDrag {
public:
    using PointOf = std::function<TPoint&(TSymbole&)>;

    SymbolPointDrag(SymbolHost& host, const QString& operation, PointOf point,
                    const PointerEvent& grab);

    void move(const PointerEvent& event) override;

private:
    SymbolHost& host_;
    TPoint& point_;
    SymbolGrip grip_;
};

} // namespace quimbel::plenor
