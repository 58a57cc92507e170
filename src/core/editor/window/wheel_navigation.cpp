/*
 * Zooms or scrolls by wheel notches, as the options choose; any other action value does nothing.
 */
#include "core/editor/window/wheel_navigation.h"

#include "core/editor/window/editor_window.h"
#include "core/foundation/options/editor_options.h"

#include <cmath>

namespace quimbel {

namespace {
enum WheelAction { WheelZooms = 1, WheelScrolls = 2 };
} // namespace

void WheelNavigation::turn(EditorWindow& window, const PointerEvent& event, double notches)
{
    const int action = window.options().Souris.ActionWheel;
    if (action == WheelZooms) {
        zoom(window, event, notches);
    } else if (action == WheelScrolls) {
        // Only the direction of the notches counts: an event scrolls one line, however many it
        // carries.
        const int lines = notches > 0 ? -1 : 1;
        window.view().scrollByLines(horizontal_ ? lines : 0, horizontal_ ? 0 : lines);
    }
}

void WheelNavigation::zoom(EditorWindow& window, const PointerEvent& event, double notches)
{
    auto& mouse = window.options().Souris;
    // A factor of zero or less is replaced by the default in the window's options themselves.
    if (mouse.KZoom <= 0)
        mouse.KZoom = EditorOptions().Souris.KZoom;

    // Reversing the direction ends the run, so a new centre is taken.
    if (std::exchange(zoomingIn_, notches > 0) != (notches > 0))
        forgetCentre();
    if (mouse.ZoomSurCurseur)
        centre_ = event.snappedTo(halfMillimetre);
    else if (!centre_)
        centre_ = event.viewport.EcranVersModele(event.viewport.centre(), halfMillimetre);

    // The factor is raised to the notches: 1.2 over 2 notches multiplies the zoom by 1.44, and
    // over -1 divides it by 1.2.
    if (window.ChangerZoom(event.viewport.Zoom * std::pow(mouse.KZoom, notches), false))
        window.ZoomerSurPoint(*centre_);
}

} // namespace quimbel
