/*
 * Finds which wiring object lies under the pointer on the current folio. Each search walks one
 * list of the schematic, filtered by `folio_`, and returns the first object that passes its test,
 * or an empty hit. List order therefore decides between overlapping objects. The tests compare the
 * pointer with positions, segments or the placed text, and the hit also tells which part, field or
 * side was met where that matters.
 */
#include "schematic_editor/picking/schematic_picker.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/render/cable/cable_painter.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/render/wiring/wire_painter.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

/// Where the pointer finds the frame of a definition's designator.
TTaille frameReach(const TDefCable& cable)
{
    // `Taille.X` runs along the cable and `Taille.Y` across it. Up and right start from `A2`, down
    // and left from `A1`. With `A2` at x 100, `A1` at y 50 and a size of 40 by 20, the right-hand
    // case spans x 100 to 140 and y 40 to 60.
    const int length = cable.Cadre.Taille.X;
    const int half = cable.Cadre.Taille.Y / 2;
    const TPoint a1 = cable.A1;
    const TPoint a2 = cable.A2;
    switch (cable.Cadre.Orientation) {
    case TSens::haut:
        return TailleDeuxPoints({a1.X - half, a2.Y}, {a1.X + half, a2.Y - length});
    case TSens::bas:
        return TailleDeuxPoints({a1.X - half, a1.Y}, {a1.X + half, a1.Y + length});
    case TSens::droite:
        return TailleDeuxPoints({a2.X, a1.Y - half}, {a2.X + length, a1.Y + half});
    default:
        return TailleDeuxPoints({a1.X, a1.Y - half}, {a1.X - length, a1.Y + half});
    }
}

} // namespace

SchematicPicker::SchematicPicker(const SchematicHost& host, const PointerEvent& event,
                                 std::optional<TPoint> at)
    : FolioPicker(host, event, at), schema_(host.document())
{
}

Hit<TJonction> SchematicPicker::ChercherJonction() const
{
    return first<TJonction>(schema_.ListJ.onFolio(folio_),
                            [this](const TJonction& junction) { return isNear(junction.Pos); });
}

// Wires and cables share one list, so the kind is tested first and the other kind never hits. The
// tolerance is half the snap distance.
Hit<TFilBus> SchematicPicker::segment(TTipeCableFil kind) const
{
    return first<TFilBus>(schema_.ListF.onFolio(folio_), [&](const TFilBus& wire) {
        return wire.Tipe == kind ? partOfSegment(wire.A1, wire.A2, snap_ / 2) : std::nullopt;
    });
}

Hit<TEntreCable> SchematicPicker::ChercherEntreeCable() const
{
    const auto part = [this](const TEntreCable& entry) -> std::optional<TPositionSD> {
        // The ends come before the legs because each end also lies on a leg and would otherwise be
        // reported as the middle. The entry is drawn through a bend, hence two segments to test.
        if (isNear(entry.A1))
            return TPositionSD::pBout1;
        if (isNear(entry.A2))
            return TPositionSD::pBout2;
        const TPoint bend = entry.PointCoude();
        if (partOfSegment(entry.A1, bend) || partOfSegment(bend, entry.A2))
            return TPositionSD::pEntre;
        return {};
    };
    return first<TEntreCable>(schema_.ListE.onFolio(folio_), part);
}

// Tests run cable by cable, so a hit on an earlier cable wins over a better one on a later cable.
// Within a cable the order is designator, line, frame, then fields: where the line and the frame
// overlap, the line is reported.
Hit<TDefCable> SchematicPicker::ChercherDefCable(bool withFrame) const
{
    for (const TDefCable* cable : schema_.ListDCa.onFolio(folio_)) {
        if (isOn(placedDesignator(paint_, *cable)))
            return {cable, TPositionSD::ptext, 0};
        if (const auto part = partOfSegment(cable->A1, cable->A2, snap_ / 2))
            return {cable, *part};
        if (withFrame && cable->Cadre.Visible && PointDansCadre(point_, frameReach(*cable)))
            return {cable, TPositionSD::ptext, 0};
        // Fields count from 1, which leaves index 0 free for the designator and its frame. Hidden
        // fields cannot be hit.
        for (int field = 1; field <= TDefCable::fieldCount; ++field) {
            if (cable->Champ[field].Visible && isOn(placedField(paint_, *cable, field)))
                return {cable, TPositionSD::ptext, field};
        }
    }
    return {};
}

Hit<TNumero> SchematicPicker::ChercherNumero() const
{
    // With number texts switched off, numbers cannot be picked at all, not even by their position.
    if (!paint_.settings.Numero_Texte)
        return {};
    return first<TNumero>(schema_.ListN.onFolio(folio_), [this](const TNumero& number) {
        return isNear(number.Pos) || isOn(placedText(paint_, number));
    });
}

Hit<TBornier> SchematicPicker::ChercherBornier() const
{
    return first<TBornier>(schema_.ListB.onFolio(folio_),
                           [this](const TBornier& strip) { return strip.PointSur(point_); });
}

Hit<TRenvoiFolio>
SchematicPicker::firstSide(const std::function<bool(const TRenvoiFolio&, int)>& test) const
{
    // The two sides of a reference may be on different folios, so each side is checked against
    // `folio_` before the test. If both are here and both match, side 1 is returned.
    for (const TRenvoiFolio* reference : schema_.ListR.onFolio(folio_)) {
        for (const int side : {1, 2}) {
            if (reference->folioOf(side) == folio_ && test(*reference, side))
                return {.object = reference, .index = side};
        }
    }
    return {};
}

Hit<TRenvoiFolio> SchematicPicker::ChercherRenvoiFolio() const
{
    return firstSide(
        [this](const TRenvoiFolio& reference, int side) { return isNear(reference.R[side].Pos); });
}

Hit<TRenvoiFolio> SchematicPicker::ChercherTexteRenvoiFolio() const
{
    return firstSide([this](const TRenvoiFolio& reference, int side) {
        return isOn(placedText(paint_, reference, side));
    });
}

int SchematicPicker::NombreFilBout() const
{
    return schema_.ListF.NombreDeFil_Bout(point_, folio_);
}

} // namespace quimbel::zarvel
