#include "schematic_editor/picking/schematic_picker.h"

#include "core/render/canvas/placed_text.h"
#include "core/render/wiring/folio_reference_painter.h"
#include "core/render/wiring/wire_painter.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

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

Hit<TFilBus> SchematicPicker::segment(TTipeCableFil kind) const
{
    return first<TFilBus>(schema_.ListF.onFolio(folio_), [&](const TFilBus& wire) {
        return wire.Tipe == kind ? partOfSegment(wire.A1, wire.A2, snap_ / 2) : std::nullopt;
    });
}

Hit<TEntreCable> SchematicPicker::ChercherEntreeCable() const
{
    const auto part = [this](const TEntreCable& entry) -> std::optional<TPositionSD> {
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

Hit<TNumero> SchematicPicker::ChercherNumero() const
{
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
