#pragma once

#include "core/editor/picking/folio_picker.h"
#include "core/model/schematic/schematic.h"

namespace quimbel::zarvel {

class SchematicHost;

/// Adds the hit tests of the wiring.
class SchematicPicker : public FolioPicker {
public:
    SchematicPicker(const SchematicHost& host, const PointerEvent& event,
                    std::optional<TPoint> at = {});

    Hit<TJonction> ChercherJonction() const;
    Hit<TFilBus> ChercherFil() const { return segment(TTipeCableFil::fil); }
    Hit<TFilBus> ChercherCable() const { return segment(TTipeCableFil::cable); }
    Hit<TEntreCable> ChercherEntreeCable() const;
    /// By `ptext`, the hit's index is the field, or 0 for the designator and its frame.
    Hit<TDefCable> ChercherDefCable(bool withFrame = false) const;
    Hit<TNumero> ChercherNumero() const;
    Hit<TBornier> ChercherBornier() const;

    /// The hit's index is the side, 1 or 2.
    Hit<TRenvoiFolio> ChercherRenvoiFolio() const;
    Hit<TRenvoiFolio> ChercherTexteRenvoiFolio() const;

    /// How many conductors end at the point.
    int NombreFilBout() const;

private:
    Hit<TFilBus> segment(TTipeCableFil kind) const;
    Hit<TRenvoiFolio> firstSide(const std::function<bool(const TRenvoiFolio&, int)>& test) const;

    const TSchema& schema_;
};

} // namespace quimbel::zarvel
