/*
 * Draws a pin as a square on its connection point, a line with negation and clock marks, and its
 * name and number. The marks are built from the foot of the line, the end away from the connection
 * point. The texts are placed by functions that draw nothing, so a caller can also ask where they
 * lie. Highlighting runs the same painting in another ink and adds an arrow.
 */
#include "core/render/symbol/pin_painter.h"

#include "core/model/symbol/symbol.h"
#include "core/render/canvas/shapes.h"

namespace quimbel {
namespace {

constexpr double viewNegationBarWidth = 10;
/// For each unit of the symbol's `Divers.Taille`.
constexpr double pinSquareReach = 12.5;
constexpr double negationSize = 50;
constexpr double clockReach = 37.5;

bool isNegated(const TBroche& pin)
{
    return pin.Genre == TGenreBroche::negat || pin.Genre == TGenreBroche::neglc;
}

bool isClocked(const TBroche& pin)
{
    return pin.Genre == TGenreBroche::clock || pin.Genre == TGenreBroche::neglc;
}

// A pin with priority gets a line of double width. On screen that holds whatever the settings say;
// elsewhere NePasEpaissirBrochePrioritaire turns it off.
Stroke pinStroke(const PaintContext& context, const TBroche& pin)
{
    const PaintSettings& settings = context.settings;
    const bool thick =
        pin.IsPrioritaire() && (context.screenItems || !settings.NePasEpaissirBrochePrioritaire);
    return {settings.CouleurBroche,
            settings.LargeurTraitFin * settings.CoefTrait * (thick ? 2 : 1)};
}

void paintPinLine(const PaintContext& context, const TBroche& pin, int size, const Stroke& stroke)
{
    // Sens points from the foot to the connection point, so the line runs against it. A pin
    // without a direction has neither line nor marks.
    const QPointF inward = -unitToward(pin.Sens);
    if (inward.isNull())
        return;
    const QPointF foot = toPointF(pin.Pos) + inward * pin.Long;
    drawLine(context, toPointF(pin.Pos), foot, stroke);

    const QPointF across = pin.isVertical() ? QPointF(inward.y(), 0) : QPointF(0, -1);
    if (isNegated(pin)) {
        // The negation mark ends level with the foot. For a level pin at (0, 0) with inward (1,
        // 0), Long 300 and size 1, start is (250, 0): an output gets a line to (300, -50), any
        // other pin a wedge through (250, -50) to (300, 0). On a vertical output the side is
        // subtracted, which puts the line across from where the wedge would be.
        const QPointF start = foot - inward * negationSize * size;
        const QPointF side = across * negationSize * size;
        if (pin.IsSortie())
            drawLine(context, start, foot + (pin.isVertical() ? -side : side), stroke);
        else
            drawPolyline(context, {{start, start + side, foot}}, stroke);
    }
    // The clock mark lies beyond the foot, with its tip inward, so a neglc pin can carry both
    // marks without one covering the other.
    if (isClocked(pin)) {
        const double reach = clockReach * size;
        drawPolyline(context,
                     {{foot - across * reach, foot + inward * reach, foot + across * reach}},
                     stroke);
    }
}

void DessinerNomBroche(const PaintContext& context, const TBroche& pin)
{
    PlacedText name = placedName(context, pin);
    // Set before the text is drawn, so that the flag goes with it. With a text sink the flag is
    // all there is: no bar is drawn below.
    name.overlined = isNegated(pin) && !unitToward(pin.Sens).isNull();
    drawText(context, name);
    if (!name.overlined || name.text.isEmpty() || context.textSink)
        return;

    // The bar joins the first two corners of the text's own outline, so it follows the name when
    // that stands upright.
    const QPolygonF cell = name.corners();
    const double width = context.screenItems
                             ? viewNegationBarWidth
                             : context.settings.LargeurTraitFin * context.settings.CoefTrait;
    drawLine(context, cell[0], cell[1], {name.font.Color, width});
}

/// A name that runs the pin's way starts at the pin; one that lies across it is centred on it.
int pinNameAlignment(const TBroche& pin)
{
    const bool level = pin.PoliceNom.Angle == 0;
    if (level ? pin.isVertical() : pin.isHorizontal())
        return alignCentre;
    // A level name is right-aligned for droite and an upright one for haut; the opposite
    // directions give left. Any angle but 0 counts as upright.
    return pin.Sens == (level ? TSens::droite : TSens::haut) ? alignRight : alignLeft;
}

} // namespace

PlacedText placedName(const PaintOptions& options, const TBroche& pin)
{
    return {pin.Nom, toPointF(pin.PosNom), levelOrUpright(pin.PoliceNom), pinNameAlignment(pin),
            smallPrintScale(options)};
}

PlacedText placedNumber(const PaintOptions& options, const TBroche& pin)
{
    PlacedText number{pin.Num, toPointF(pin.PosNum), levelOrUpright(pin.PoliceNum), alignLeft,
                      smallPrintScale(options)};
    // Files hang a number from its point itself, where a name is moved by its offset.
    number.fileAnchor = FileAnchor{number.anchor, {}, attachmentOf(AttachmentRow::Top, alignLeft)};
    return number;
}

void paint(const PaintContext& context, const TBroche& pin, const TSymbole* symbol)
{
    // Stands in for the display options when there is no symbol; it is built once and only read.
    static const TDivers showsAll;
    const TDivers& display = symbol ? symbol->Divers : showsAll;
    // A hidden supply pin loses its square and line too, not just its texts.
    if (pin.Genre == TGenreBroche::alim && !display.AfficherBrocheAlim)
        return;

    const Stroke stroke = pinStroke(context, pin);
    if (context.settings.CarreBroche)
        drawRectangle(context, squareAround(toPointF(pin.Pos), pinSquareReach * display.Taille),
                      stroke, Fill::solid(stroke.color));
    paintPinLine(context, pin, display.Taille, stroke);

    if (context.ink != Ink::Normal)
        return;
    if (display.AfficherNomBroche)
        DessinerNomBroche(context, pin);
    if (display.AfficherNumeroBroche)
        drawText(context, placedNumber(context, pin));
}

void DessinerBrochePrioritaire(const PaintContext& context, const TBroche& pin,
                               const TSymbole& symbol)
{
    constexpr double gap = 150;
    constexpr double head = 300;
    constexpr double shaft = 600;
    constexpr Stroke stroke{.color = {}, .width = 50};

    // The highlight ink makes paint stop before the name and the number.
    const PaintContext lit = context.withInk(Ink::Highlight);
    paint(lit, pin, &symbol);
    // For a pin at (1000, 1000) the tip is at (850, 850), the head's ends at (850, 550) and (550,
    // 850), and the shaft starts at (250, 250).
    const QPointF tip = toPointF(pin.Pos) - QPointF(gap, gap);
    drawPolyline(lit, {{tip - QPointF(0, head), tip, tip - QPointF(head, 0)}}, stroke);
    drawLine(lit, tip, tip - QPointF(shaft, shaft), stroke);
}

} // namespace quimbel
