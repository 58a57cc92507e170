/*
 * Carries out plot instructions one at a time and builds a drawing in millimetres. run picks a
 * handler by name; lines drawn with the pen down gather in an open stroke, or in the polygon while
 * polygon mode is on. Finished shapes go through add, which clips them to the window and gives
 * them the current pen's colour and line type. Because these are read only at that moment,
 * handlers that change pen, colour, width, line type or window flush the open stroke first. finish
 * comes last, as it flushes once more and moves the drawing out.
 */
#include "core/formats/cad/hpgl/hpgl_plotter.h"

#include "core/formats/cad/flat/curves.h"
#include "core/formats/cad/hpgl/hpgl_encoded_polyline.h"
#include "core/formats/cad/hpgl/hpgl_wedge.h"
#include "core/formats/cad/hpgl/hpgl_window.h"

#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>

namespace quimbel::cad {
namespace {

constexpr double millimetresPerStep = 0.025;
constexpr double defaultPenWidth = 0.35;
// At 0.025 mm a step this is 250 mm by 187.5 mm. With P1 it spans the area that SC maps user units
// onto until IP changes it.
const QPointF defaultP2(10'000, 7'500);
/// Sides of a polygon's curves that are longer than this are split in two.
constexpr double widestSweep = 180;
constexpr double quarterTurn = 90;
constexpr double defaultChordDegrees = 5;
constexpr double wholeTurn = 360;

/// What the eight pens hold after IN: white, black, then the primaries.
QRgb defaultColour(int pen)
{
    static constexpr std::array<QRgb, 8> colours = {
        0xffffffff, 0xff000000, 0xffff0000, 0xff00ff00,
        0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff,
    };
    // Pens beyond the eighth start over, so pen 9 is black like pen 1. Negative pens take the
    // colour of pen 0.
    return colours[std::size_t(pen >= 0 ? pen % 8 : 0)];
}

/// The dashes of the fixed line types, as fractions of the pattern's length.
std::vector<double> dashesOf(int type, double length)
{
    // Positive entries are drawn, negative ones are gaps, and 0 is a dot.
    static const std::array<std::vector<double>, 7> patterns = {{
        {0, -1},
        {0.5, -0.5},
        {0.7, -0.3},
        {0.8, -0.1, 0, -0.1},
        {0.7, -0.1, 0.1, -0.1},
        {0.5, -0.1, 0.1, -0.1, 0.1, -0.1},
        {0.7, -0.1, 0.1, -0.1},
    }};
    // The sign is ignored, 0 counts as 1, and types above 7 count as 7. Type -3 with length 5
    // gives a dash of 3.5 and a gap of 1.5.
    std::vector<double> dashes = patterns[std::size_t(std::clamp(std::abs(type), 1, 7) - 1)];
    for (double& dash : dashes)
        dash *= length;
    return dashes;
}

double number(const std::vector<double>& numbers, std::size_t index, double fallback)
{
    return index < numbers.size() ? numbers[index] : fallback;
}

/// A number of the file taken as a whole one: pens, modes and types are small, so a value beyond
/// any of them is held at the bound, and one that is not finite counts as 0.
int wholeNumber(double value)
{
    constexpr double largest = 1'000'000;
    return std::isfinite(value) ? int(std::clamp(value, -largest, largest)) : 0;
}

} // namespace

HpglPlotter::HpglPlotter()
{
    drawing_.millimetresPerUnit = 1;
    initialise();
}

void HpglPlotter::initialise()
{
    // Must come first: the open stroke still needs the old width, colour, line type and window.
    // The pen number is not touched here; run sets it for IN.
    flushStroke();
    scalingPoint1_ = {};
    scalingPoint2_ = defaultP2;
    userToMillimetres_ = QTransform::fromScale(millimetresPerStep, millimetresPerStep);
    pageTurn_ = {};
    turn_ = 0;
    window_.reset();
    position_ = {};
    polygon_.clear();
    inPolygon_ = false;
    down_ = false;
    relative_ = false;
    colours_.clear();
    widths_.clear();
    lineType_.clear();
    labelStyle_ = {};
}

void HpglPlotter::run(const HpglCommand& command)
{
    const std::vector<double>& numbers = command.numbers;
    if (command.is("IN")) {
        initialise();
        pen_ = 1;
    } else if (command.is("DF")) {
        // DF resets less than IN. The pen's number, position and up or down state, the colours and
        // widths, P1 and P2, the page turn and the polygon all stay.
        relative_ = false;
        userToMillimetres_ = QTransform::fromScale(millimetresPerStep, millimetresPerStep);
        labelStyle_ = {};
        // The open stroke belongs to the old window and line type, so it goes out before either
        // changes. Its points are already in millimetres, so the scale may change earlier.
        flushStroke();
        window_.reset();
        lineType(numbers);
    } else if (command.is("PA") || command.is("PR")) {
        // Set before moving, since pointOf reads it. Without numbers only the mode changes.
        relative_ = command.is("PR");
        movePen(numbers);
    } else if (command.is("PU") || command.is("PD")) {
        // Lifting the pen ends the stroke before the move, so what is drawn later does not join on
        // to it.
        down_ = command.is("PD");
        if (!down_)
            flushStroke();
        movePen(numbers);
    } else if (command.is("SP")) {
        flushStroke();
        pen_ = wholeNumber(number(numbers, 0, 0));
    } else if (command.is("PC")) {
        penColour(numbers);
    } else if (command.is("PW")) {
        penWidth(numbers);
    } else if (command.is("LT")) {
        lineType(numbers);
    } else if (command.is("PE")) {
        encodedPolyline(command.label);
    } else if (command.is("CI")) {
        circle(numbers);
    } else if (command.is("EW") || command.is("WG")) {
        wedge(numbers, command.is("WG"));
    } else if (command.is("AA") || command.is("AR")) {
        arc(numbers, command.is("AR"));
    } else if (command.is("EA") || command.is("ER") || command.is("RA") || command.is("RR")) {
        // The second letter tells absolute from relative, the first outlined from filled: RR is
        // relative and filled.
        rectangle(numbers, command.name[1] == 'R', command.name[0] == 'R');
    } else if (command.is("PM")) {
        polygonMode(numbers);
    } else if (command.is("FP")) {
        fillPolygon();
    } else if (command.is("EP")) {
        edgePolygon();
    } else if (command.is("LB")) {
        label(command.label);
    } else if (command.is("SI") || command.is("SR")) {
        labelSize(numbers, command.is("SR"));
    } else if (command.is("DI") || command.is("DR")) {
        labelDirection(numbers, command.is("DR"));
    } else if (command.is("LO")) {
        labelStyle_.origin = wholeNumber(number(numbers, 0, 1));
    } else if (command.is("IP")) {
        inputWindow(numbers);
    } else if (command.is("IW")) {
        clipWindow(numbers);
    } else if (command.is("RO")) {
        rotate(numbers);
    } else if (command.is("SC")) {
        scale(numbers);
    } else {
        return; // Drawn by no pen here, or not an instruction at all.
    }
    // Counts only the instructions handled above; others have returned already.
    ++commands_;
}

Drawing HpglPlotter::finish()
{
    flushStroke();
    return std::move(drawing_);
}

QPointF HpglPlotter::pointOf(const std::vector<double>& numbers, std::size_t index) const
{
    // The caller makes sure that `index + 1` is within the list.
    return stepFrom({numbers[index], numbers[index + 1]}, relative_);
}

QPointF HpglPlotter::stepFrom(QPointF step, bool relative) const
{
    if (!relative)
        return toMillimetres(step);
    // Taking away the image of the origin leaves scale and turn without the shift. If the user
    // origin lies at 25 mm and a unit is 0.025 mm, a step of 40 moves the pen by 1 mm, not 26.
    return position_ + toMillimetres(step) - toMillimetres({});
}

double HpglPlotter::userLength(double length) const
{
    // Measured along the user x axis, whose scale stands for both axes.
    return std::abs(length) * lengthOf(toMillimetres({1, 0}) - toMillimetres({}));
}

double HpglPlotter::pageAngle(double plotDegrees) const
{
    // A direction is sent through the same conversion as the points, so turned, mirrored and
    // uneven scales all show in the angle.
    return angleOf(toMillimetres(directionOf(plotDegrees)) - toMillimetres({}));
}

double HpglPlotter::penWidth() const
{
    // The pen's own width comes first, then the one PW set for all pens, kept under key -1, then
    // the default.
    return widths_.value(pen_, widths_.value(-1, defaultPenWidth));
}

void HpglPlotter::movePen(const std::vector<double>& numbers)
{
    // Pairs are converted one by one after the pen has moved, so relative pairs add up: 10,0,10,0
    // ends 20 units along. A last number without a partner is ignored.
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2)
        penTo(pointOf(numbers, index));
}

void HpglPlotter::penTo(QPointF point)
{
    if (down_ && inking()) {
        lineTo(point);
        return;
    }
    // Moving without drawing starts a new loop in the polygon. An empty last loop is used again,
    // so several moves in a row add no more loops.
    if (inPolygon_ && !polygon_.back().empty())
        polygon_.emplace_back();
    position_ = point;
}

void HpglPlotter::encodedPolyline(const QByteArray& characters)
{
    // A plot says PU or PD again before it draws after PE; until then the pen keeps its state.
    const bool wasDown = down_;
    for (const EncodedStep& step : decodeEncodedPolyline(characters)) {
        if (const auto* pen = std::get_if<EncodedPen>(&step)) {
            flushStroke();
            pen_ = pen->pen;
            continue;
        }
        const auto& point = std::get<EncodedPoint>(step);
        // Points here draw unless flagged pen up, whatever PU or PD said before.
        down_ = !point.penUp;
        if (!down_)
            flushStroke();
        // Unflagged points are relative even after PA; relative_ plays no part.
        penTo(stepFrom(point.point, !point.absolute));
    }
    down_ = wasDown;
}

void HpglPlotter::lineTo(QPointF point)
{
    std::vector<Vertex>& path = inPolygon_ ? polygon_.back() : stroke_;
    // The start point is stored only when a line is really drawn, so moves alone leave no
    // vertices.
    if (path.empty())
        path.push_back({position_});
    path.push_back({point});
    position_ = point;
}

Entity HpglPlotter::entityOf(Shape shape) const
{
    Entity entity{std::move(shape)};
    // A colour set by PC takes the place of the pen's default.
    entity.color = Color::of(colours_.value(pen_, defaultColour(pen_)));
    entity.lineType = lineType_;
    entity.lineWeight = 0;
    return entity;
}

void HpglPlotter::add(Shape shape)
{
    if (!window_) {
        drawing_.model().push_back(entityOf(std::move(shape)));
        return;
    }
    // Clipping can split a shape into several pieces, or leave none; each piece kept gets the same
    // pen attributes.
    for (Shape& kept : clippedToWindow(shape, *window_))
        drawing_.model().push_back(entityOf(std::move(kept)));
}

void HpglPlotter::flushStroke()
{
    if (stroke_.size() >= 2)
        add(Polyline{std::move(stroke_), false, penWidth()});
    // The vector may have been moved from, which leaves its content unspecified, and lineTo tests
    // whether it is empty.
    stroke_.clear();
}

void HpglPlotter::arc(const std::vector<double>& numbers, bool relative)
{
    if (numbers.size() < 3)
        return;
    const QPointF centre = stepFrom({numbers[0], numbers[1]}, relative);
    const double radius = lengthOf(position_ - centre);
    const double sweep = std::isfinite(numbers[2]) ? std::clamp(numbers[2], -360.0, 360.0) : 0;
    const double start = angleOf(position_ - centre);
    // A sweep of 360 becomes two pieces of 180 and one of 90 stays whole. A sweep of 0 gives no
    // pieces, so the divisions by `pieces` below are never reached.
    const int pieces = int(std::ceil(std::abs(sweep) / widestSweep));
    for (int piece = 1; piece <= pieces; ++piece) {
        const QPointF end = centre + directionOf(start + sweep * piece / pieces) * radius;
        if (down_ && inking()) {
            lineTo(end);
            std::vector<Vertex>& path = inPolygon_ ? polygon_.back() : stroke_;
            // The bulge belongs to the vertex where the arc begins, now the last but one. It is
            // the tangent of a quarter of the piece's angle: 1 for 180°, about 0.414 for 90°.
            path[path.size() - 2].bulge = std::tan(qDegreesToRadians(sweep / pieces) / 4);
        }
        // The pen ends at the end of the arc even when it is up and nothing was drawn.
        position_ = end;
    }
}

void HpglPlotter::circle(const std::vector<double>& numbers)
{
    if (numbers.empty())
        return;
    const double radius = userLength(numbers[0]);
    if (inPolygon_) {
        // Two half turns, as a closed outline holds a circle.
        const QPointF right = position_ + QPointF(radius, 0);
        const QPointF left = position_ - QPointF(radius, 0);
        polygon_.push_back({{right, 1}, {left, 1}});
        // The circle is complete, so later lines need a loop of their own. This also keeps the
        // rule that penTo and lineTo rely on: in polygon mode there is always a last loop.
        polygon_.emplace_back();
        return;
    }
    // Puts the earlier lines into the drawing before the circle. The pen stays at the centre, and
    // the next line starts a new stroke there.
    flushStroke();
    if (inking())
        add(Circle{position_, radius});
}

void HpglPlotter::rectangle(const std::vector<double>& numbers, bool relative, bool filled)
{
    if (numbers.size() < 2 || !inking())
        return;
    flushStroke();
    const QPointF corner = stepFrom({numbers[0], numbers[1]}, relative);
    // The sides follow the page axes between the pen and the converted corner. The pen does not
    // move, so filling and then edging with the same numbers gives the same rectangle.
    const std::vector<Vertex> outline = {
        {position_}, {{corner.x(), position_.y()}}, {corner}, {{position_.x(), corner.y()}}};
    if (filled)
        add(Hatch{{outline}});
    else
        add(Polyline{outline, true, penWidth()});
}

void HpglPlotter::wedge(const std::vector<double>& numbers, bool filled)
{
    if (numbers.size() < 3 || !inking())
        return;
    flushStroke();
    const double radius = userLength(numbers[0]);
    // A negative radius starts the wedge on the other side of the centre.
    const double start = numbers[1] + (numbers[0] < 0 ? wholeTurn / 2 : 0);
    const double sweep = std::clamp(numbers[2], -wholeTurn, wholeTurn);
    // A scale that mirrors one axis turns the sweep around, so 90 becomes -90. The page turn is a
    // pure rotation and cannot change the sign.
    const double pageSweep = userToMillimetres_.determinant() < 0 ? -sweep : sweep;
    if (!filled) {
        add(Polyline{wedgeOutline(position_, radius, pageAngle(start), pageSweep), true,
                     penWidth()});
        return;
    }
    // As the plotter fills it: the arc by chords of the angle given, 5° unless the file says.
    const double chord = number(numbers, 3, defaultChordDegrees);
    add(Hatch{{wedgeOutline(position_, radius, pageAngle(start), pageSweep, chord)}});
}

void HpglPlotter::polygonMode(const std::vector<double>& numbers)
{
    const int mode = wholeNumber(number(numbers, 0, 0));
    if (mode == 0) {
        flushStroke();
        // Begins with one empty loop, since lineTo writes to the last loop without checking that
        // there is one.
        polygon_ = {{}};
        inPolygon_ = true;
    } else if (inPolygon_) {
        // Mode 1 closes the loop and stays in polygon mode; any other mode except 0 leaves it. The
        // polygon is kept afterwards for FP and EP.
        polygon_.emplace_back();
        inPolygon_ = mode == 1;
    }
}

void HpglPlotter::fillPolygon()
{
    std::vector<std::vector<Vertex>> loops;
    for (std::vector<Vertex>& loop : polygon_) {
        // Two vertices are enough, because a circle is stored as two half turns. The loops are
        // copied, not moved, so EP can still draw the edge after FP.
        if (loop.size() >= 2)
            loops.push_back(loop);
    }
    if (!loops.empty() && inking())
        add(Hatch{std::move(loops)});
}

void HpglPlotter::edgePolygon()
{
    if (!inking())
        return;
    const double width = penWidth();
    for (const std::vector<Vertex>& loop : polygon_) {
        // Each loop becomes a closed outline of its own, while fillPolygon puts them all into one
        // hatch.
        if (loop.size() >= 2)
            add(Polyline{loop, true, width});
    }
}

void HpglPlotter::label(const QByteArray& text)
{
    flushStroke();
    constexpr double cellWidth = 1.5;
    constexpr double lineSpacing = 2;
    // Origins 11 to 19 are placed like 1 to 9, and 0 or a negative one counts as 1.
    const int origin = std::clamp(labelStyle_.origin % 10, 1, 9);
    const double angle = labelStyle_.angle + turn_;
    const QPointF along = directionOf(angle);
    const QPointF down = -perpendicular(along);
    QPointF lineStart = position_;
    // Line feeds start new lines. Blank lines draw nothing but still take up their space.
    for (const QByteArray& line : text.split('\n')) {
        const QString shown = QString::fromLatin1(line).remove('\r');
        if (!shown.trimmed().isEmpty() && inking()) {
            Text entity;
            entity.text = shown;
            entity.position = lineStart;
            entity.first = lineStart;
            entity.height = labelStyle_.height;
            entity.angle = angle;
            // Origins run in threes: the group gives the horizontal place, the position within it
            // the vertical one. Origin 8 gives 7 / 3 = 2, right, and 7 % 3 = 1, middle.
            entity.hAlign =
                std::array{HAlign::Left, HAlign::Centre, HAlign::Right}[(origin - 1) / 3];
            entity.vAlign =
                std::array{VAlign::Baseline, VAlign::Middle, VAlign::Top}[(origin - 1) % 3];
            add(std::move(entity));
        }
        // The pen ends after the last line, so another label carries on from there. Three
        // characters 2 mm wide move it 3 * 2 * 1.5 = 9 mm. This must come before lineStart moves
        // on to the next line.
        position_ = lineStart + along * (labelStyle_.width * cellWidth * double(line.size()));
        lineStart += down * (labelStyle_.height * lineSpacing);
    }
}

void HpglPlotter::inputWindow(const std::vector<double>& numbers)
{
    // Taken before P1 changes, so that P2 can follow when only P1 is given. From the defaults, P1
    // at 100,200 puts P2 at 10100,7700.
    const QPointF shift = scalingPoint2_ - scalingPoint1_;
    if (numbers.size() >= 2) {
        scalingPoint1_ = {numbers[0], numbers[1]};
        scalingPoint2_ =
            numbers.size() >= 4 ? QPointF(numbers[2], numbers[3]) : scalingPoint1_ + shift;
    } else {
        scalingPoint1_ = {};
        scalingPoint2_ = defaultP2;
    }
}

void HpglPlotter::clipWindow(const std::vector<double>& numbers)
{
    flushStroke();
    if (numbers.size() < 4) {
        window_.reset();
        return;
    }
    // The corners are converted now, so a later SC or RO does not move the window. Normalising
    // puts them in order when they are given the other way round or the scale is mirrored.
    window_ =
        QRectF(toMillimetres({numbers[0], numbers[1]}), toMillimetres({numbers[2], numbers[3]}))
            .normalized();
}

void HpglPlotter::rotate(const std::vector<double>& numbers)
{
    // Whole turns drop out: 450 becomes 90, and -90 becomes 270 further down. A turn such as 30 is
    // ignored and the current one stays.
    const double turn = std::fmod(number(numbers, 0, 0), wholeTurn);
    if (std::fmod(turn, quarterTurn) != 0)
        return; // The plotter takes quarter turns only.
    flushStroke();
    turn_ = turn < 0 ? turn + wholeTurn : turn;
    // Built from a fresh transform, so a new turn replaces the old one and does not add to it.
    pageTurn_ = QTransform().rotate(turn_);
}

void HpglPlotter::scale(const std::vector<double>& numbers)
{
    const QTransform steps = QTransform::fromScale(millimetresPerStep, millimetresPerStep);
    if (numbers.size() < 4) {
        userToMillimetres_ = steps;
        return;
    }
    const int type = wholeNumber(number(numbers, 4, 0));
    const QPointF span = scalingPoint2_ - scalingPoint1_;
    double xFactor = 0, yFactor = 0, xMin = numbers[0], yMin = numbers[2];
    if (type == 2) {
        // Plotter steps per user unit, from P1.
        xFactor = numbers[1];
        yFactor = numbers[3];
    } else {
        const double width = numbers[1] - numbers[0];
        const double height = numbers[3] - numbers[2];
        // A range without extent would divide by zero, so the previous scale stays in force.
        if (width == 0 || height == 0)
            return;
        // With the default P1 and P2, ranges of 0 to 100 on both axes give factors of 100 and 75.
        xFactor = span.x() / width;
        yFactor = span.y() / height;
        if (type == 1) {
            // Type 1 uses the smaller factor for both axes, 75 in that case, so circles stay
            // round. Each axis keeps its own sign, and with it any mirroring.
            const double common = std::min(std::abs(xFactor), std::abs(yFactor));
            xFactor = std::copysign(common, xFactor);
            yFactor = std::copysign(common, yFactor);
        }
    }
    // Qt applies the leftmost transform first: shift the minimum to 0, scale to steps, move to P1,
    // then convert to millimetres. With a range of 0 to 100 over 10,000 steps, x = 50 becomes 5000
    // steps and 125 mm.
    userToMillimetres_ = QTransform::fromTranslate(-xMin, -yMin) *
                         QTransform::fromScale(xFactor, yFactor) *
                         QTransform::fromTranslate(scalingPoint1_.x(), scalingPoint1_.y()) * steps;
}

void HpglPlotter::penColour(const std::vector<double>& numbers)
{
    flushStroke();
    if (numbers.empty()) {
        colours_.clear();
        return;
    }
    const int pen = wholeNumber(numbers[0]);
    // A pen without all three channels goes back to its default colour. No numbers at all, handled
    // above, reset every pen.
    if (numbers.size() < 4) {
        colours_.remove(pen);
        return;
    }
    const auto channel = [&](std::size_t index) {
        return std::clamp(wholeNumber(numbers[index]), 0, 255);
    };
    colours_[pen] = qRgb(channel(1), channel(2), channel(3));
}

void HpglPlotter::penWidth(const std::vector<double>& numbers)
{
    flushStroke();
    const double width = std::abs(number(numbers, 0, defaultPenWidth));
    if (numbers.size() >= 2) {
        widths_[wholeNumber(numbers[1])] = width;
        return;
    }
    // A width without a pen applies to all, so the widths of single pens are forgotten. After 0.5
    // and then 0.7 for pen 2, pen 2 has 0.7 and the others 0.5.
    widths_.clear();
    widths_[-1] = width;
}

void HpglPlotter::lineType(const std::vector<double>& numbers)
{
    flushStroke();
    if (numbers.empty()) {
        lineType_.clear();
        return;
    }
    constexpr double patternLength = 5;
    const int type = wholeNumber(numbers[0]);
    // Types 3 and -3 share the name HPGL_3.
    lineType_ = "HPGL_" + QString::number(std::abs(type));
    // The drawing keeps its line types when the plot is initialised again, so a known name must
    // not be added twice.
    for (const LineType& known : drawing_.lineTypes) {
        if (known.name == lineType_)
            return;
    }
    drawing_.lineTypes.push_back({lineType_, dashesOf(type, patternLength)});
}

void HpglPlotter::labelSize(const std::vector<double>& numbers, bool relative)
{
    constexpr double millimetresPerCentimetre = 10;
    constexpr double percent = 100;
    const LabelStyle defaults;
    // Only the size returns to its defaults; the label's angle and origin are left alone.
    if (numbers.size() < 2) {
        labelStyle_.width = defaults.width;
        labelStyle_.height = defaults.height;
        return;
    }
    if (!relative) {
        labelStyle_.width = std::abs(numbers[0]) * millimetresPerCentimetre;
        labelStyle_.height = std::abs(numbers[1]) * millimetresPerCentimetre;
        return;
    }
    // Relative sizes are percentages of the distance from P1 to P2: 1 percent of 10,000 steps is
    // 100 steps, or 2.5 mm.
    const QPointF span = (scalingPoint2_ - scalingPoint1_) * millimetresPerStep;
    labelStyle_.width = std::abs(numbers[0] / percent * span.x());
    labelStyle_.height = std::abs(numbers[1] / percent * span.y());
}

void HpglPlotter::labelDirection(const std::vector<double>& numbers, bool relative)
{
    // A direction of 0,0 has no angle, so it counts as no direction given.
    if (numbers.size() < 2 || (numbers[0] == 0 && numbers[1] == 0)) {
        labelStyle_.angle = 0;
        return;
    }
    // A relative direction is stretched by the P1 to P2 span. With the default points 1,1 gives
    // about 36.9° and not 45°. The page turn is added later, in label.
    const QPointF span = relative ? scalingPoint2_ - scalingPoint1_ : QPointF(1, 1);
    labelStyle_.angle = angleOf({numbers[0] * span.x(), numbers[1] * span.y()});
}

} // namespace quimbel::cad
