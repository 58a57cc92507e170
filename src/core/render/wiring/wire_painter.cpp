/*
 * Paints wires, junctions and wire numbers. A wire takes its look from the print tables in the
 * settings when its designation is listed there, and otherwise from itself; printedTypes builds a
 * table of that shape. Wires and junction dots scale with the same CoefTrait, so they keep their
 * proportions. Numbers get their place from placedText, while paint adds the cross at the anchor.
 */
#include "core/render/wiring/wire_painter.h"

#include "core/model/wiring/junction.h"
#include "core/model/wiring/wire.h"
#include "core/model/wiring/wire_number.h"
#include "core/render/canvas/shapes.h"
#include "core/render/wiring/wire_number_file_anchor.h"

namespace quimbel {
namespace {

constexpr double teeArmRadii = 3;
constexpr double teeLineWidth = 20;
constexpr double anchorReach = 100;
constexpr double anchorLineWidth = 20;
constexpr double highlightedAnchorLineWidth = 40;
constexpr double numberGapRight = 100;
constexpr double numberGapLeft = 50;

/// The sixteen T drawings are four designs for each of the four sides that the branch may take.
QPolygonF teePoints(TJonctionTeDroite shape, QPointF centre, double arm)
{
    constexpr TSens branches[] = {TSens::bas, TSens::haut, TSens::gauche, TSens::droite};
    // Relies on sixteen consecutive enumerators from jtd_h3a on, four for each entry of branches
    // in that order; jtdNone must not get here. Index 6 gives side haut (6 / 4 is 1), no centre
    // point (6 % 4 is 2) and no mirroring.
    const int index = int(shape) - int(TJonctionTeDroite::jtd_h3a);
    const bool throughCentre = index % 4 < 2;
    const bool mirrored = index % 2 == 1;

    const QPointF branch = unitToward(branches[index / 4]) * arm;
    const QPointF run = QPointF(std::abs(branch.y()), std::abs(branch.x())) * (mirrored ? -1 : 1);
    if (throughCentre)
        return {{centre - run, centre, centre + branch, centre + run}};
    return {{centre + branch, centre - run, centre + run}};
}

} // namespace

const TCaracFil& looksOf(const PaintSettings& settings, const TFilBus& wire)
{
    const auto& printed = wire.IsCable() ? settings.printedCables : settings.printedWires;
    const auto found = printed.constFind(wire.Designation);
    return found == printed.constEnd() ? wire.CaracFil() : *found;
}

QHash<QString, TCaracFil> printedTypes(std::span<const TCaracFil> screen,
                                       std::span<const TCaracFil> print)
{
    QHash<QString, TCaracFil> types;
    // Rows pair up by index until the shorter list ends. Screen rows A, B, A with print rows O, N,
    // O give a single entry, A with the first print row, since the first of equal designations
    // wins.
    for (std::size_t index = 0; index < std::min(screen.size(), print.size()); ++index) {
        if (print[index].Designation == u"O" && !types.contains(screen[index].Designation))
            types.insert(screen[index].Designation, print[index]);
    }
    return types;
}

void paint(const PaintContext& context, const TFilBus& wire)
{
    const TCaracFil& looks = looksOf(context.settings, wire);
    Stroke stroke{looks.Color, looks.Width * context.settings.CoefTrait, looks.StyleL,
                  looks.CaracP};
    if (stroke.style == TStyloStyle::pPointPerso)
        stroke.dashes.Color1 = looks.Color;
    drawLine(context, toPointF(wire.A1), toPointF(wire.A2), stroke);
}

void paint(const PaintContext& context, const TJonction& junction)
{
    const PaintSettings& settings = context.settings;
    const TColor color =
        junction.JC == TJonctionColor::jcOption ? settings.CouleurJonction : junction.Color;
    const QPointF centre = toPointF(junction.Pos);
    const double wireWidth = junction.Width * settings.CoefTrait;
    const double radius = 2 * wireWidth * settings.JonctionCoef;

    if (junction.JTD == TJonctionTeDroite::jtdNone) {
        // Outlined at the wire's width, the dot falls on the same pixels as the wire's axis.
        const double outline = std::min(wireWidth, radius);
        // The stroke straddles its path, so half its width comes off the radius. With a wire width
        // of 10 and a JonctionCoef of 1.5, the radius is 30, the path lies at 25 and the outer
        // edge at 30 again. The min keeps the path's radius from going negative when the
        // coefficient is small.
        drawEllipse(context, squareAround(centre, radius - outline / 2), {color, outline},
                    Fill::solid(color));
        return;
    }

    const double arm = teeArmRadii * radius;
    // The paper disc wipes out the wires already drawn at the crossing, so it has to come before
    // the T.
    drawEllipse(context, squareAround(centre, arm), Stroke::none(), Fill::paper());
    drawPolyline(context, teePoints(junction.JTD, centre, arm), {color, teeLineWidth});
}

PlacedText placedText(const PaintOptions& options, const TNumero& number)
{
    PlacedText text{number.Text, toPointF(number.Pos), number.Police, number.AlignH};
    text.fileAnchor = fileAnchorOf(number);
    const int height = number.Police.Haut;
    // A level number 50 high on side droite moves 100 right and 50 up; only side bas leaves it at
    // the point's own height.
    if (number.Police.Angle == 0) {
        text.scale = options.settings.CoefTexte;
        if (number.Sens != TSens::bas)
            text.anchor.ry() -= height;
        if (number.Sens == TSens::droite)
            text.anchor.rx() += numberGapRight;
        if (number.Sens == TSens::gauche)
            text.anchor.rx() -= numberGapLeft;
    } else if (number.Police.Angle == 90) {
        text.scale = smallPrintScale(options);
        if (number.Sens == TSens::gauche)
            text.anchor.rx() -= height;
    } else {
        // Other angles have no placement, so the text is emptied and at most the cross is left to
        // see.
        text.text.clear();
    }
    return text;
}

void paint(const PaintContext& context, const TNumero& number)
{
    const QPointF anchor = toPointF(number.Pos);
    const TColor color = number.Police.Color;
    if (context.ink == Ink::Highlight)
        drawCross(context, anchor, anchorReach, {color, highlightedAnchorLineWidth});
    else if (context.ink == Ink::Ghost || (context.screenItems && context.settings.Numero_Ancrage))
        drawCross(context, anchor, anchorReach, {color, anchorLineWidth});

    if (context.ink != Ink::Ghost)
        drawText(context, placedText(context, number));
}

} // namespace quimbel
