/*
 * Draws a circle from two clicks and previews it in between. The first click stores a point, each
 * move recomputes the ghost circle from that point and the pointer, and the second click adds the
 * ghost to the symbol. The angle between the two points decides whether the circle is placed
 * across, upright or on a diagonal.
 */
#include "symbol_editor/tools/drawing/circle_tool.h"

#include "core/foundation/geometry/arithmetic.h"
#include "core/foundation/geometry/distance.h"
#include "core/foundation/text/translate.h"
#include "core/render/paint_object.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/tools/constrained_point.h"

#include <cmath>
#include <numbers>

namespace quimbel::plenor {

namespace {

constexpr int fullTurn = 360;
// The direction from the first point, in whole degrees from 0 to 180, chooses the placement.
constexpr int lastAcross = 22;
constexpr int lastFalling = 68;
constexpr int lastUpright = 111;
constexpr int lastRising = 157;

// The arc cosine does not tell up from down, so the caller compares the Y values itself.
// Coinciding points return 0, which avoids a division by zero.
int degreesFrom(TPoint first, TPoint pointer)
{
    const double distance = DistancePoints(first, pointer);
    if (distance == 0)
        return 0;
    const double radians = std::acos((pointer.X - first.X) / distance);
    return roundToInt(radians * 180 / std::numbers::pi);
}

} // namespace

// Y grows downward. From (0, 0) to (100, 100) the angle is 45, so the circle falls: centre (50,
// 50), radius 50. Toward (100, 0) the centre stays at (50, 0), and the circle passes through both
// points.
TArc circleToward(TPoint first, TPoint pointer)
{
    const TPoint half{(pointer.X - first.X) / 2, (pointer.Y - first.Y) / 2};
    const int degrees = degreesFrom(first, pointer);
    const bool above = pointer.Y < first.Y;
    TPoint centre{first.X + half.X, first.Y};
    int radius = half.X;
    if (degrees > lastAcross && degrees <= lastFalling)
        centre.Y = above ? first.Y - half.X : first.Y + half.X;
    else if (degrees > lastFalling && degrees <= lastUpright) {
        centre = {first.X, first.Y + half.Y};
        radius = half.Y;
    } else if (degrees > lastUpright && degrees <= lastRising)
        centre.Y = above ? first.Y + half.X : first.Y - half.X;
    TArc circle(centre, radius, 0, fullTurn);
    // The half distances are negative to the left and above, so the radius can be negative until
    // this call.
    circle.RayonPositif();
    return circle;
}

CircleTool::CircleTool(SymbolHost& host) : HostedTool(host, mCercleNew) {}

MouseHelp CircleTool::help() const
{
    return {tr("Placer"), tr("Fin"), tr("Fin")};
}

void CircleTool::press(const PointerEvent& event)
{
    if (event.isRight()) {
        // The first right click drops the pending point; only one made with nothing pending opens
        // the menu.
        if (!std::exchange(first_, std::nullopt))
            host().AfficherMenuAction();
        return;
    }
    if (event.button != Qt::LeftButton)
        return;
    if (!first_) {
        first_ = event.snapped;
        // Resets the ghost to the new point, so the previous circle is not painted again.
        move(event);
        return;
    }
    // Takes the click's own position, in case no move event came just before it.
    move(event);
    first_.reset();
    SymbolEdit edit(host(), tr("Nouveau cercle"));
    edit.document().symbol().LAr.push_back(ghost_);
    edit.commit();
}

void CircleTool::move(const PointerEvent& event)
{
    if (!first_)
        return;
    ghost_ = circleToward(*first_, event.snapped);
    const TColor colour = newOutlineColour();
    ghost_.Trait.Color = colour;
    ghost_.Interieur.Color = colour;
}

void CircleTool::paintOverlay(const PaintContext& context) const
{
    if (first_)
        paint(context, ghost_);
}

} // namespace quimbel::plenor
