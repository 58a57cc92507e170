/*
 * Turns a cable definition into a flat list of shapes, and its cores into ticks and names, without
 * drawing anything itself. cableShapes picks the parts by kind and passes the axes it has tested
 * to the helpers that need them, which do not test them again. coreMarks works apart from it, on
 * the stored cores, while the fan is drawn from the counts and lengths in Dimension. The reserved
 * kinds match no condition in cableShapes and give an empty list.
 */
#include "core/model/cable/cable_drawing.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/cable/cable_axes.h"

namespace quimbel {

namespace {

using CableShapes = std::vector<CableShape>;

constexpr int shieldReach = 300;
constexpr int cableCornerRadius = 100;
constexpr int tickReach = 100;

/// The half that bulges toward `direction`, a vector along one axis.
cable_shape::Arc halfCircle(TPoint centre, int radius, TPoint direction)
{
    // The sweep is 180 degrees, so the start lies a quarter turn before the direction. Toward
    // positive X it runs from 270 through 0 to 90; Y grows downward, so a negative Y bulges up,
    // from 0 to 180.
    const int start = direction.X > 0 ? 270 : direction.X < 0 ? 90 : direction.Y < 0 ? 0 : 180;
    return {centre, radius, start, 180};
}

void addParallels(CableShapes& shapes, TPoint from, TPoint to, TPoint offset)
{
    shapes.emplace_back(cable_shape::Line{from - offset, to - offset});
    shapes.emplace_back(cable_shape::Line{from + offset, to + offset});
}

void addFrame(CableShapes& shapes, const TDefCable& cable, const CableAxes& axes)
{
    const int radius = cable.Cadre.Taille.Y / 2;
    const TPoint start = cable.A1 - axes.along(TDefCable::frameGap);
    const TPoint nearCentre = start - axes.along(radius);
    // The centres lie one radius inside each end, so the half circles do not lengthen the frame.
    // With the default 1000 by 400 they stand 600 and 1200 from A1, and the outline runs from 400
    // to 1400.
    const TPoint farCentre = start - axes.along(cable.Cadre.Taille.X) + axes.along(radius);
    shapes.emplace_back(cable_shape::Line{cable.A1, start});
    addParallels(shapes, nearCentre, farCentre, axes.across(radius));
    shapes.emplace_back(halfCircle(nearCentre, radius, axes.along(1)));
    shapes.emplace_back(halfCircle(farCentre, radius, axes.along(-1)));
}

void addShield(CableShapes& shapes, const TDefCable& cable, const CableAxes& axes)
{
    const TPoint halfWidth = axes.across(shieldReach);
    // The shield starts level with A1, where the line from the frame arrives, but passes A2 by
    // 300. A horizontal segment from X 0 to X 1000 gives a box from 0 to 1300, 600 high.
    const TPoint end = cable.A2 + axes.along(shieldReach);
    cable_shape::Shield shield{TailleDeuxPoints(cable.A1 - halfWidth, end + halfWidth), {}};
    // A shield without a corner radius stands for an ellipse.
    if (!cable.hasEllipticShield())
        shield.cornerRadius = cableCornerRadius;
    shapes.emplace_back(shield);
}

void addBox(CableShapes& shapes, const TDefCable& cable)
{
    const int reach = boxHalfWidth(cable);
    // Only one axis is widened, which suits a horizontal or vertical segment; cableShapes checks
    // HoriVerti before the call.
    const TPoint halfWidth = cable.IsHorizontal() ? TPoint{0, reach} : TPoint{reach, 0};
    shapes.emplace_back(cable_shape::Box{
        TailleDeuxPoints(cable.A1 - halfWidth, cable.A2 + halfWidth), cableCornerRadius});
}

void addTube(CableShapes& shapes, const TDefCable& cable, const CableAxes& axes)
{
    const int radius = cable.Dimension.D / 2;
    addParallels(shapes, cable.A2, cable.A1, axes.across(radius));
    // This half circle bulges toward A2, into the tube, while the end at A2 shows a full circle.
    shapes.emplace_back(halfCircle(cable.A1, radius, axes.along(1)));
    shapes.emplace_back(cable_shape::Arc{cable.A2, radius});
    shapes.emplace_back(cable_shape::Pad{cable.A1});
}

void addFan(CableShapes& shapes, const TDefCable& cable, const CableAxes& axes)
{
    const TCableDimension& fan = cable.Dimension;
    TPoint root = fanStart(cable) + axes.along(fan.A);
    shapes.emplace_back(cable_shape::Line{cable.A2, cable.A2 + axes.along(fan.A)});
    shapes.emplace_back(cable_shape::Line{root, root + axes.across(fanSpan(cable))});
    // Each core adds two shapes, so the list grows with NbBrin, which Lire limits when a file is
    // read. With a count of 0 only the lead and the cross line remain.
    for (int core = 0; core < fan.NbBrin; ++core, root += axes.across(fan.C)) {
        const TPoint tip = root + axes.along(fan.B);
        shapes.emplace_back(cable_shape::Line{root, tip});
        shapes.emplace_back(cable_shape::Pad{tip, true});
    }
}

/// From a core to its name.
TPoint coreNameOffset(const TDefCable& cable, double lift)
{
    const TPointReal factor = CoefDecalageTexteBrin(cable);
    // Negative Y is upward. With a text height of 200 and a lift of 1, a plain cable gives (100,
    // -300), a shielded one (100, -200), and a vertical box (200, -260).
    TPoint offset{tickReach + roundToInt(tickReach * factor.X),
                  checkedSub(-tickReach, roundToInt(cable.Brin.Police.Haut * factor.Y * lift))};
    // The shield reaches 300 to each side of the segment, so the same distance again carries the
    // names clear of it.
    if (cable.hasEllipticShield() && cable.Brin.Option_TexteSurEllipse)
        offset += cable.IsHorizontal() ? TPoint{0, -shieldReach} : TPoint{shieldReach, 0};
    return offset;
}

} // namespace

CableShapes cableShapes(const TDefCable& cable)
{
    using enum TTypeDefCable;
    const TTypeDefCable type = cable.TypeDefCable;
    const CableAxes axes(cable);
    CableShapes shapes;
    // The other kinds show no segment of their own: an outline or a tube takes its place.
    if (type == tdc_simple || type == tdc_blinde_Ellipse_Trait ||
        type == tdc_blinde_Rectangle_Trait)
        shapes.emplace_back(cable_shape::Segment{cable.A1, cable.A2});
    if (cable.isShielded() && axes.fits(cable))
        addShield(shapes, cable, axes);
    if (cable.CadreChoixVisible() && cable.Cadre.Visible && axes.fits(cable))
        addFrame(shapes, cable, axes);
    if (type == tdc_simple_rectangle && cable.HoriVerti())
        addBox(shapes, cable);
    if (type == tdc_AvecES && axes) {
        addTube(shapes, cable, axes);
        addFan(shapes, cable, axes);
    }
    return shapes;
}

std::vector<CoreMark> coreMarks(const TDefCable& cable, double lift)
{
    const CableAxes axes(cable);
    const bool fan = cable.TypeDefCable == TTypeDefCable::tdc_AvecES;
    // The names of a fan are offset across the segment and need the axes; the other kinds do
    // without them.
    if (!cable.Brin.Visible || (fan && !axes))
        return {};

    constexpr TPoint halfTick{tickReach, -tickReach};
    // A fan sets its names one text height to the side and ignores the lift.
    const TPoint offset = fan ? -axes.across(cable.Brin.Police.Haut) : coreNameOffset(cable, lift);
    std::vector<CoreMark> marks;
    for (const TBrinCable& core : cable.LBrinC) {
        marks.push_back({std::nullopt, core.Pos + offset, core.Texte});
        // The tick is a slash through the core, from 100 left and below to 100 right and above.
        if (!fan)
            marks.back().tick = {core.Pos - halfTick, core.Pos + halfTick};
    }
    return marks;
}

TPointReal CoefDecalageTexteBrin(const TDefCable& cable)
{
    if (cable.isShielded())
        return {0, 0.5};
    if (cable.TypeDefCable == TTypeDefCable::tdc_simple_rectangle && !cable.IsHorizontal())
        return {1, 0.8};
    return {0, 1};
}

} // namespace quimbel
