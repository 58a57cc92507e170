/*
 * Decides what a press of the move tool would grab. Each finder asks the picker for one kind and,
 * on a hit, returns a MoveTarget with the cursor, the help and a function that creates the
 * matching drag; without a hit it returns nothing. Where the picker reports a part, such as an
 * end, a side or a corner, that part chooses the cursor and the help and tells the drag what to
 * change. The finders only look and describe: the symbol is left to the drag objects, which are
 * made when the start function is called.
 */
#include "symbol_editor/tools/moving/move_handlers.h"

#include "core/foundation/geometry/distance.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/tools/moving/image_drag.h"
#include "symbol_editor/tools/moving/outline_drags.h"
#include "symbol_editor/tools/moving/point_drags.h"
#include "symbol_editor/tools/moving/shape_drags.h"
#include "symbol_editor/tools/symbol_cursors.h"
#include "symbol_editor/tools/symbol_pick.h"

namespace quimbel::plenor {

namespace {

/// The cross-reference table is grabbed within 4 mm of its point.
constexpr double tableReach = 400;

// Appended to help texts that end in a measured length or radius, which therefore cannot hold
// these words in their translated part.
const QString alongAxes = "   CTRL=Dép. H   ALT=Dép. V";

MouseHelp hover(const QString& left)
{
    return {.left = left, .escape = tr("Fin")};
}

/// Any press but the right button alone grabs: Shift, Ctrl and Alt shape the move.
bool grabs(const SymbolPick& pick)
{
    return !pick.isPress() || !pick.event.isRight();
}

// The start function is stored and called after the finder has returned, so the lambdas capture
// the pick and the hit by value. The button is tested here for all kinds: a press with the right
// button alone gives no target even when an object was hit.
std::optional<MoveTarget> target(const SymbolPick& pick, Cursor cursor, const QString& help,
                                 std::function<std::unique_ptr<Drag>()> start)
{
    if (!grabs(pick))
        return {};
    return MoveTarget{cursor, hover(help), std::move(start)};
}

std::optional<MoveTarget> moveField(const SymbolPick& pick, const TDetection& filter)
{
    const std::optional<int> field = filter.Champ ? pick.picker.ChampSousPoint() : std::nullopt;
    if (!field)
        return {};
    const QString help =
        tr("Déplacer le champ    CTRL=Dép. H   ALT=Dép. V (MAJ:Accrochage=0.01mm)");
    // The drag receives a function that finds the point in whatever symbol it is given, not a
    // reference to the point. The field is known by its number, so the same function works on
    // another copy of the symbol.
    return target(pick, Cursor::CHAMP, help, [pick, number = *field] {
        return std::make_unique<SymbolPointDrag>(
            pick.host, tr("Déplacer un champ"),
            [number](TSymbole& symbol) -> TPoint& { return symbol.Champ[number].Pos; }, pick.event);
    });
}

std::optional<MoveTarget> moveLocation(const SymbolPick& pick, const TDetection& filter)
{
    if (!filter.Armoire || !pick.picker.LocalisationSousPoint())
        return {};
    return target(
        pick, Cursor::CHAMP, tr("Déplacer la localisation   CTRL=Dép. H   ALT=Dép. V"), [pick] {
            return std::make_unique<SymbolPointDrag>(
                pick.host, tr("Déplacer la localisation"),
                [](TSymbole& symbol) -> TPoint& { return symbol.VueArmoire.Localisation.Pos; },
                pick.event);
        });
}

// The table has no detection flag, so the filter goes unused and the table can be grabbed whenever
// the pointer is near enough.
std::optional<MoveTarget> moveTable(const SymbolPick& pick, const TDetection&)
{
    const TPoint table = pick.host.symbol().RefCroise.Tableau.Pos;
    // The limit itself is outside: a distance of 399 grabs the table, 400 does not. Being tried
    // before the pins and the drawing, the table wins over them within this reach.
    if (DistancePoints(pick.picker.point(), table) >= tableReach)
        return {};
    return target(pick, Cursor::TABLEAU, tr("Déplacer le tableau   CTRL=Dép. H   ALT=Dép. V"),
                  [pick] {
                      return std::make_unique<SymbolPointDrag>(
                          pick.host, tr("Déplacer le tableau"),
                          [](TSymbole& symbol) -> TPoint& { return symbol.RefCroise.Tableau.Pos; },
                          pick.event);
                  });
}

std::optional<MoveTarget> movePin(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TBroche> pin =
        filter.Broche_Dessin ? pick.picker.BrocheSousPoint(snapOf(pick), false) : Hit<TBroche>();
    if (!pin)
        return {};
    // The hit refers to the pin inside the symbol and is dereferenced when the drag is created, so
    // the list of pins must not change between the pick and the start.
    return target(pick, Cursor::BROCHE, tr("Déplacer la broche   CTRL=Dép. H   ALT=Dép. V"),
                  [pick, pin] { return std::make_unique<PinDrag>(pick.host, *pin, pick.event); });
}

std::optional<MoveTarget> movePinNumber(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TBroche> pin =
        filter.Broche_Num ? pick.picker.NumeroBrocheSousPoint() : Hit<TBroche>();
    if (!pin)
        return {};
    const QString help =
        tr("Déplacer le numéro de la broche   CTRL=Dép. H   ALT=Dép. V (MAJ:Accrochage=0.01mm)");
    // The number and the name share one drag class; the Text value tells it which of the two to
    // move.
    return target(pick, SymbolCursor::NUM, help, [pick, pin] {
        return std::make_unique<PinTextDrag>(pick.host, *pin, PinTextDrag::Text::number,
                                             pick.event);
    });
}

std::optional<MoveTarget> movePinName(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TBroche> pin = filter.Broche_Nom ? pick.picker.NomBrocheSousPoint() : Hit<TBroche>();
    if (!pin)
        return {};
    const QString help =
        tr("Déplacer le nom de la broche   CTRL=Dép. H   ALT=Dép. V ( MAJ:Accrochage=0.01mm)");
    return target(pick, SymbolCursor::NOM, help, [pick, pin] {
        return std::make_unique<PinTextDrag>(pick.host, *pin, PinTextDrag::Text::name, pick.event);
    });
}

std::optional<MoveTarget> moveMiniDrawing(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TMiniDessin> drawing =
        filter.MiniDessin ? pick.picker.MiniDessinSousPoint() : Hit<TMiniDessin>();
    if (!drawing)
        return {};
    const QString help =
        tr("Déplacer le mini dessin    CTRL=Dép. H   ALT=Dép. V (MAJ:Accrochage=0.01mm)");
    // Mini drawings and texts use the same drag template, which needs just the object hit and the
    // name of the undo step.
    return target(pick, SymbolCursor::DESSIN, help, [pick, drawing] {
        return std::make_unique<PositionDrag<TMiniDessin>>(pick.host, tr("Déplacer un mini dessin"),
                                                           *drawing, pick.event);
    });
}

std::optional<MoveTarget> moveText(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TTexte> text = filter.Texte ? pick.picker.TexteSousPoint() : Hit<TTexte>();
    if (!text)
        return {};
    const QString help =
        tr("Déplacer le texte    CTRL=Dép. H   ALT=Dép. V (MAJ:Accrochage=0.01mm)");
    return target(pick, Cursor::TEXTE, help, [pick, text] {
        return std::make_unique<PositionDrag<TTexte>>(pick.host, tr("Déplacer un texte"), *text,
                                                      pick.event);
    });
}

std::optional<MoveTarget> moveArc(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TArc> arc = filter.Arc ? pick.picker.ArcSousPoint(snapOf(pick), false) : Hit<TArc>();
    if (!arc)
        return {};
    // An end of the arc changes its shape, anything else moves it whole. The help for an end
    // leaves out the keys for horizontal and vertical moves. The part goes to ArcDrag as well, so
    // the drag acts on what the cursor announced.
    const bool end = arc.part == TPositionSD::pBout1 || arc.part == TPositionSD::pBout2;
    const QString radius = arc->TexteInfo_RayonPN();
    const Cursor cursor = end ? SymbolCursor::ARC_ANGLE : SymbolCursor::ARC;
    const QString help = end ? tr("Modifier l'arc de cercle ") + radius
                             : tr("Déplacer l'arc de cercle ") + radius + alongAxes;
    return target(pick, cursor, help, [pick, arc] {
        return std::make_unique<ArcDrag>(pick.host, *arc, arc.part, pick.event);
    });
}

std::optional<MoveTarget> moveCurve(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TCourbe> curve =
        filter.Courbe ? pick.picker.CourbeSousPoint(snapOf(pick)) : Hit<TCourbe>();
    if (!curve)
        return {};
    // The values for the whole curve come first and are replaced when the hit is on an end or on a
    // control point. An unexpected part thus still gets a cursor and a help text.
    Cursor cursor = Cursor::BEZIER_CBE;
    QString help = tr("Déplacer la courbe de Bezier   CTRL=Dép. H   ALT=Dép. V");
    if (curve.part == TPositionSD::BzA1 || curve.part == TPositionSD::BzA2) {
        cursor = Cursor::BEZIER_EXT;
        help = tr("Déplacer la courbe de Bezier ( Extrémité )   CTRL=Dép. H   ALT=Dép. V");
    } else if (curve.part == TPositionSD::BzPc1 || curve.part == TPositionSD::BzPc2) {
        cursor = Cursor::BEZIER_PTC;
        help = tr("Déplacer la courbe de Bezier ( Point de contrôle )   CTRL=Dép. H   ALT=Dép. V");
    }
    return target(pick, cursor, help, [pick, curve] {
        return std::make_unique<CurveDrag>(pick.host, *curve, curve.part, pick.event);
    });
}

std::optional<MoveTarget> moveOutline(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TContour> outline = filter.Contour ? pick.picker.ContourSousPoint() : Hit<TContour>();
    if (!outline)
        return {};
    // Between its ends an outline is dragged as a line, known by its index in the list. Near an
    // end the corner is dragged instead.
    if (outline.part == TPositionSD::pEntre) {
        const QString help =
            tr("Déplacer le contour ") + outline->TexteInfo_LongueurPN() + alongAxes;
        return target(pick, SymbolCursor::CONTOUR, help, [pick, outline] {
            return std::make_unique<OutlineLineDrag>(pick.host, outline.index, pick.event);
        });
    }
    // The corner drag gets the coordinates of the corner and not the outline. For an outline from
    // (0, 0) to (500, 0) hit at its second end, that is (500, 0). A part other than pBout1 counts
    // as the second end, since pEntre has already returned.
    const TPoint corner = outline.part == TPositionSD::pBout1 ? outline->A1 : outline->A2;
    return target(pick, SymbolCursor::ANGLE, tr("Déplacer l'angle"), [pick, corner] {
        return std::make_unique<OutlineCornerDrag>(pick.host, corner, pick.event,
                                                   tr("Déplacer un contour"));
    });
}

std::optional<MoveTarget> moveZone(const SymbolPick& pick, const TDetection& filter)
{
    const Hit<TZoneDessin> zone =
        filter.Zone ? pick.picker.ZoneSousPoint(snapOf(pick)) : Hit<TZoneDessin>();
    if (!zone)
        return {};
    // The whole zone is the default; a corner or a side replaces the cursor and the help. The
    // index of the hit is read in the branch for a side, where it names that side, so it needs no
    // lower limit here.
    Cursor cursor = SymbolCursor::ZONE_DESSIN;
    QString help = tr("Déplacer le contour fermé   CTRL=Dép. H   ALT=Dép. V");
    if (zone.part == TPositionSD::pBout1) {
        cursor = SymbolCursor::ZONE_ANGLE;
        help = tr("Déplacer l'angle   CTRL=Dép. H   ALT=Dép. V");
    } else if (zone.part == TPositionSD::pEntre) {
        cursor = SymbolCursor::ZONE_CONTOUR;
        help = tr("Déplacer le coté ") + zone->TexteInfo_LongueurPN(zone.index) + alongAxes;
    }
    // ZoneDrag takes the hit itself rather than the zone alone, which keeps the part and the side
    // index with it.
    return target(pick, cursor, help,
                  [pick, zone] { return std::make_unique<ZoneDrag>(pick.host, zone, pick.event); });
}

std::optional<MoveTarget> moveImage(const SymbolPick& pick, const TDetection& filter)
{
    // The picker answers with the part of the image and not with an object, since the symbol has a
    // single image.
    const std::optional<TPositionSD> part =
        filter.ImageSVG ? pick.picker.ImageSVGSousPoint(snapOf(pick)) : std::nullopt;
    if (!part)
        return {};
    Cursor cursor = Cursor::IMAGE;
    QString help = tr("Déplacer l'image SVG   CTRL=Dép. H   ALT=Dép. V");
    // pDZone is the inside of the image, which moves it; the other parts resize it. The test for a
    // corner relies on angle1 to angle4 following one another in the enumeration, and what lies
    // outside that range is treated as a side.
    if (*part != TPositionSD::pDZone) {
        const bool corner = *part >= TPositionSD::angle1 && *part <= TPositionSD::angle4;
        cursor = corner ? Cursor::IMAGE_ANGLE : Cursor::IMAGE_COTE;
        help = tr("Modifier la taille de l'image SVG");
    }
    return target(pick, cursor, help, [pick, part = *part] {
        return std::make_unique<ImageDrag>(pick.host, part, pick.event);
    });
}

} // namespace

TargetFinder<MoveTarget> symbolMoveTargets(SymbolHost& host, const TDetection& filter)
{
    // Where objects overlap, the earlier entry is grabbed: labels and pins come before the shapes,
    // and an outline before a closed outline. Putting the image last keeps it from covering what
    // is drawn on it.
    return symbolTargets<MoveTarget>(host, filter,
                                     {moveField, moveLocation, moveTable, movePin, movePinNumber,
                                      movePinName, moveMiniDrawing, moveText, moveArc, moveCurve,
                                      moveOutline, moveZone, moveImage});
}

} // namespace quimbel::plenor
