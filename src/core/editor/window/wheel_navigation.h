#pragma once

#include "core/foundation/geometry/point.h"

#include <optional>

namespace quimbel {

class EditorWindow;
struct PointerEvent;

/// What the mouse wheel does to the view, as the options say.
class WheelNavigation {
public:
    void turn(EditorWindow& window, const PointerEvent& event, double notches);

    /// The next zoom takes a new centre.
    void forgetCentre() { centre_.reset(); }
    void switchAxis() { horizontal_ = !horizontal_; }

private:
    void zoom(EditorWindow& window, const PointerEvent& event, double notches);

    /// Kept over a run of notches, so that the view does not drift against the sheet's edges.
    std::optional<TPoint> centre_;
    bool zoomingIn_ = false;
    bool horizontal_ = false;
};

} // namespace quimbel
