/*
 * Places a footprint in a frame or a window, checks and corrects its position on a grid, and
 * changes the colours and line widths of its parts. Bounding boxes from the footprint drive most
 * of the placement, and an empty one ends the work early or selects a fallback. Window centring
 * picks a zoom first, then expresses the window in footprint units and hands it to the plain
 * centring. The grid test is built on the list of pads that are off the grid.
 */
#include "core/model/footprint/footprint_layout.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/text/translate.h"
#include "core/model/footprint/footprint.h"
#include "core/model/footprint/footprint_pads.h"

#include <cmath>

namespace quimbel {

namespace {

void forEachIf(bool wanted, auto& parts, auto&& change)
{
    if (wanted)
        std::ranges::for_each(parts, change);
}

} // namespace

void Centrer(TComposant& footprint, const TTaille& frame, bool onGrid, bool exact)
{
    constexpr double tenthOfInch = 254;
    const TTaille box = exact ? footprint.CalculerTailleExact() : footprint.CalculerTailleCadre();
    if (box.isNone())
        return;
    // Half of what the box leaves free on each axis. With a frame from 0 to 1000 and a box from
    // 200 to 600, the slack is 300 and the origin moves by 0 - 200 + 300 = 100, which puts the box
    // at 300 to 700.
    const TPoint slack{(frame.width() - box.width()) / 2, (frame.height() - box.height()) / 2};
    TPoint origin = footprint.Origine + frame.Min() - box.Min() + slack;
    // It is the origin that is rounded, after centring, so the drawing itself may end slightly off
    // centre.
    if (onGrid)
        ArrondirPointAuPas(origin, tenthOfInch);
    footprint.Positionner(origin);
}

double CentrerDansControle(TComposant& footprint, QSize window, bool mayTurn, double extraZoom)
{
    constexpr double flatZoom = 5;
    constexpr double fallbackZoom = 10;
    constexpr double filledShare = 0.8;
    TTaille box = footprint.CalculerTailleExact();
    if (box.isNone())
        return fallbackZoom;
    // The product is negative when one is wide and the other tall: a window of 800 by 600 and a
    // box of 1000 by 3000 give 200 * -2000. A square one gives 0 and causes no turn. The 64-bit
    // factor keeps the product from overflowing an int.
    if (mayTurn && qint64(window.width() - window.height()) * (box.width() - box.height()) < 0) {
        footprint.Tourner(footprint.Origine, 90);
        box = footprint.CalculerTailleExact();
    }

    const auto fit = [](int pixels, int length) {
        return length == 0 ? flatZoom : pixels * 100.0 / length;
    };
    // Lengths are hundredths of a millimetre. A box of 4000 by 2000 in 800 by 600 pixels gives 20,
    // 30 and 266.7; the least, times 0.8, is a zoom of 16. The third limit stops a tiny footprint
    // from being magnified without bound.
    double zoom = filledShare * extraZoom *
                  std::min({fit(window.width(), box.width()), fit(window.height(), box.height()),
                            window.width() / 3.0});
    // An empty window or an `extraZoom` of 0 leads here; the conversion below divides by the zoom.
    if (zoom == 0)
        zoom = fallbackZoom;
    const auto length = [zoom](int pixels) { return int(std::lrint(pixels * 100 / zoom)); };
    Centrer(footprint, {0, 0, length(window.width()), length(window.height())}, false, true);
    return zoom;
}

TTaille EspaceLibreAutour(const TComposant& footprint, int room, TFace face)
{
    const TTaille box = footprint.CalculerTaillePa(face);
    if (box.isNone())
        return box;
    const TPoint low = box.Min() - TPoint{room, room};
    const TPoint high = box.Max() + TPoint{room, room};
    return {low.X, low.Y, high.X, high.Y};
}

bool Chevauche(const TComposant& a, const TComposant& b)
{
    // Comparing sets makes the order of `a` and `b` irrelevant. Only the exact pair fCu and fCo
    // counts as opposite, so a footprint with any other face is still tested against both sides.
    const bool oppositeSides =
        TSetFace{a.Divers.Face, b.Divers.Face} == TSetFace{TFace::fCu, TFace::fCo};
    return !oppositeSides && TaillesSeChevauchent(a.CalculerTailleCadre(), b.CalculerTailleCadre());
}

int TailleTexteIPC7351(const TComposant& footprint)
{
    constexpr int smallestText = 200;
    const TTaille box = footprint.CalculerTailleCadre();
    return box.isNone() ? smallestText
                        : std::max(std::min(box.width(), box.height()) / 6, smallestText);
}

int CalculerOrientationNormeIPC7351(const TComposant& footprint)
{
    // Two pads in line are judged by their order in the list, not by their numbers. Two at the
    // same point give 180.
    const TListPas& pads = footprint.LPa;
    if (pads.size() == 2 && pads[0].Pos.Y == pads[1].Pos.Y)
        return pads[0].Pos.X < pads[1].Pos.X ? 0 : 180;
    if (pads.size() == 2 && pads[0].Pos.X == pads[1].Pos.X)
        return pads[0].Pos.Y < pads[1].Pos.Y ? 90 : 270;

    const TPastille* first = PastilleExiste(footprint, 1);
    if (pads.size() < 2 || !first)
        return 0;
    // Otherwise the quadrant of pad 1 around the centre decides: with the centre at 0,0, a pad 1
    // at -100,50 gives 270 and one at -100,-50 gives 0.
    const TPoint centre = footprint.Centre();
    const bool below = centre.Y < first->Pos.Y;
    if (centre.X < first->Pos.X)
        return below ? 180 : 90;
    return below ? 270 : 0;
}

bool AuPasR(const TComposant& footprint, double step)
{
    return VerifAupasR(footprint, step).empty();
}

QStringList VerifAupasR(const TComposant& footprint, double step)
{
    const auto coordinate = [step](int value) {
        return tr("%1 ( %2 )")
            .arg(value)
            .arg(EstAuPas(value, step) ? tr("au pas") : tr("Non au pas"));
    };
    QStringList lines;
    for (const TPastille& pad : footprint.LPa) {
        if (!PointAuPas(pad.Pos, step)) {
            lines << tr("Pastille %1:  X=%2 /  Y=%3")
                         .arg(QString::number(pad.Numero), coordinate(pad.Pos.X),
                              coordinate(pad.Pos.Y));
        }
    }
    return lines;
}

bool ForcerAuPas(TComposant& footprint, double step)
{
    if (!footprint.LPa.empty()) {
        TPoint onGrid = footprint.LPa.front().Pos;
        ArrondirPointAuPas(onGrid, step);
        // The whole footprint moves, so the distances between pads stay: two pads 290 apart cannot
        // both fall on a step of 254, and the result is then false.
        footprint.Deplacer(onGrid - footprint.LPa.front().Pos);
    }
    return AuPasR(footprint, step);
}

void ModifierColor(TComposant& footprint, TColor color, FootprintParts parts)
{
    const auto fill = [color](auto& shape) { shape.Trait.Color = shape.Interieur.Color = color; };
    const auto write = [color](auto& text) { text.Police.Color = color; };
    forEachIf(parts.Co, footprint.LCo, [color](TContour& segment) { segment.Color = color; });
    forEachIf(parts.Ar, footprint.LAr, fill);
    forEachIf(parts.Zo, footprint.LZo, fill);
    forEachIf(parts.fields, footprint.Champ, write);
    forEachIf(parts.texts, footprint.LTe, write);
}

void ModifierLargeurContour(TComposant& footprint, int width, FootprintParts parts)
{
    // Only the outline has a width here, so the choices for fields and texts have no effect.
    const auto outline = [width](auto& shape) { shape.Trait.Width = width; };
    forEachIf(parts.Co, footprint.LCo, [width](TContour& segment) { segment.Width = width; });
    forEachIf(parts.Ar, footprint.LAr, outline);
    forEachIf(parts.Zo, footprint.LZo, outline);
}

} // namespace quimbel
