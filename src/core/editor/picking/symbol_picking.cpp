/*
 * Finds symbols on the folio, by their body, pins, fields, location label or cross-reference
 * table. `ChercherSymbole` chains several of these queries, each run only if those before it found
 * nothing. The pin queries share `firstPin`, which passes over hidden pins, and the others walk
 * the folio's symbols in list order. The `pin` and `field` of the result tell how the symbol was
 * found, and stay at -1 where they do not apply.
 */
#include "core/editor/picking/folio_picker.h"

#include "core/editor/host/editor_host.h"
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/symbol/pin_painter.h"
#include "core/render/symbol/symbol_painter.h"

namespace quimbel {

namespace {
// `Champ` is counted from 1 here, and `locationField`, 9, comes just after the last field.
constexpr int symbolFieldCount = 8;
constexpr double crossReferenceReach = 400;
} // namespace

// Each pass covers all the symbols before the next begins, so the kind of test outranks list
// order: a symbol whose box holds the point wins over an earlier one touched only on a line.
SymbolHit FolioPicker::ChercherSymbole(bool withTexts) const
{
    const auto symbols = host_.document().ListS.onFolio(folio_);
    const auto inBox = [this](const TSymbole& symbol) {
        const TTaille box = symbol.CalculerTaille(false);
        // A symbol without a box is passed over here, but the later passes can still find it.
        return !box.isNone() && PointDansCadre(point_, box);
    };
    const auto onLines = [this](const TSymbole& symbol) { return isOnLineWork(symbol); };
    const auto onImage = [this](const TSymbole& symbol) {
        if (!symbol.HasImageSVGVisible())
            return false;
        // A copy, so growing it leaves the symbol's image as it is. A snap step of 400 adds a
        // margin of 200.
        TTaille box = symbol.ImageSVG.box();
        AgrandirTaille(box, roundToInt(snap_ / 2));
        return PointDansCadre(exact_, box);
    };

    SymbolHit hit;
    // With `DetecterQueContours` set, the box does not count, and a point in the empty middle of a
    // symbol gets through to whatever else is there.
    if (!host_.options().Symbole.DetecterQueContours)
        hit = {first<TSymbole>(symbols, inBox)};
    // A hit from this pass also carries the number of the pin, where the box, line and image
    // passes leave it at -1.
    if (!hit)
        hit = ChercherBroche(true);
    if (!hit)
        hit = {first<TSymbole>(symbols, onLines)};
    if (!hit)
        hit = {first<TSymbole>(symbols, onImage)};
    if (!hit && withTexts)
        hit = ChercherChampSymbole();
    if (!hit && withTexts)
        hit = ChercherLocalisation();
    return hit;
}

// Only yes or no is needed, so the first stroke within `reach` ends the search, and the order of
// the four lists does not affect the result.
bool FolioPicker::isOnLineWork(const TSymbole& symbol) const
{
    const auto onContour = [this](const TContour& line) { return partOfSegment(line.A1, line.A2); };
    // `first` understands a bool or an optional `TPositionSD`; `PointSurArc` gives an optional of
    // another type, hence the conversion.
    const auto onArc = [this](const TArc& arc) { return bool(arc.PointSurArc(point_, reach)); };
    const auto onCurve = [this](const TCourbe& curve) {
        return curve.PointSurBezier(point_, reach);
    };
    // Only the sides of a zone count, not its inside.
    const auto onZone = [this](const TZoneDessin& zone) {
        for (int corner = 0; corner < zone.LPt.count(); ++corner) {
            const int next = IndexSuivant(corner, zone.LPt.count());
            if (partOfSegment(zone.LPt.GetPoint(corner), zone.LPt.GetPoint(next)))
                return true;
        }
        return false;
    };
    return first<TContour>(symbol.LCo, onContour) || first<TArc>(symbol.LAr, onArc) ||
           first<TCourbe>(symbol.LCb, onCurve) || first<TZoneDessin>(symbol.LZo, onZone);
}

SymbolHit FolioPicker::firstPin(const std::function<bool(const TSymbole&, int)>& test) const
{
    for (const TSymbole* symbol : host_.document().ListS.onFolio(folio_)) {
        for (int pin = 0; pin < int(symbol->LBr.size()); ++pin) {
            // Visibility is checked before `test`, so the callers need not ask, and texts of
            // hidden pins are not laid out.
            if (symbol->BrocheVisible(symbol->LBr[pin]) && test(*symbol, pin))
                return {{symbol}, pin};
        }
    }
    return {};
}

SymbolHit FolioPicker::ChercherBroche(bool onStroke) const
{
    return firstPin([&](const TSymbole& symbol, int pin) {
        // The tolerance passed is the snap step, not the fixed `reach`.
        return symbol.LBr[pin].PointSur(point_, snap_, onStroke);
    });
}

SymbolHit FolioPicker::ChercherNomBroche() const
{
    return firstPin([this](const TSymbole& symbol, int pin) {
        // The symbol's switch comes first and spares the layout, which is made anew on each call.
        return symbol.Divers.AfficherNomBroche && isOn(placedName(paint_, symbol.LBr[pin]));
    });
}

SymbolHit FolioPicker::ChercherNumeroBroche() const
{
    return firstPin([this](const TSymbole& symbol, int pin) {
        return symbol.Divers.AfficherNumeroBroche && isOn(placedNumber(paint_, symbol.LBr[pin]));
    });
}

SymbolHit FolioPicker::ChercherChampSymbole() const
{
    for (const TSymbole* symbol : host_.document().ListS.onFolio(folio_)) {
        for (int field = 1; field <= symbolFieldCount; ++field) {
            // Among the fields of one symbol the lowest number wins, but an earlier symbol comes
            // before all fields of a later one.
            if (symbol->Champ[field].Visible && isOn(placedField(paint_, *symbol, field)))
                return {{symbol}, -1, field};
        }
    }
    return {};
}

SymbolHit FolioPicker::ChercherLocalisation() const
{
    const auto hit =
        first<TSymbole>(host_.document().ListS.onFolio(folio_), [this](const TSymbole& symbol) {
            return symbol.VueArmoire.Localisation.Visible && isOn(placedLocation(paint_, symbol));
        });
    // The field is set only on a hit, so an empty result looks the same as from the other queries.
    return {hit, -1, hit ? SymbolHit::locationField : -1};
}

SymbolHit FolioPicker::ChercherRefCroise() const
{
    return {first<TSymbole>(host_.document().ListS.onFolio(folio_), [this](const TSymbole& symbol) {
        // The distance is taken to the table's `Pos` alone, not to its box: 399 units away is a
        // hit, 400 is not, even if the table extends further. Only masters whose table is not
        // masked are considered.
        return symbol.IsMaitre() && symbol.RefCroise.Affichage != TAffRefCroise::aMasque &&
               isNear(symbol.RefCroise.Tableau.Pos, crossReferenceReach);
    })};
}

} // namespace quimbel
