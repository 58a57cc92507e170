#pragma once

#include "core/editor/picking/folio_picker.h"
#include "core/editor/tools/editing/target.h"

namespace quimbel {
struct TChamp;
class TArmoire;
class TGoulotte;
class TRail;
class TZoneReserve;
} // namespace quimbel

namespace quimbel::mokran {

class CabinetHost;

/// Adds the hit tests of the cabinet's own objects. Rails and ducts are found by their outline
/// only, as drawn at the folio's scale: a rail within two snap steps, a duct within half of one,
/// so that the pointer follows the grid on the screen at every zoom.
class CabinetPicker : public FolioPicker {
public:
    CabinetPicker(const CabinetHost& host, const PointerEvent& event,
                  std::optional<TPoint> at = {});

    /// By a side (`cote1` to `cote4`) or a corner (`angle1` to `angle4`).
    Hit<TRail> ChercherRail() const;
    Hit<TGoulotte> ChercherGoulotte() const;
    /// By its shown label.
    Hit<TRail> ChercherChampRail() const;
    Hit<TGoulotte> ChercherChampGoulotte() const;
    /// By its text (`ptext`), a corner or a side, within a millimetre.
    Hit<TZoneReserve> ChercherZoneReserve() const;

private:
    std::optional<TPositionSD> outlinePart(const TTaille& box, double reach) const;
    bool isOnLabel(const TChamp& label) const;

    const TArmoire& cabinet_;
    double folioScale_;
};

/// What the handlers of the cabinet's own kinds of object are given.
using CabinetPick = BasicPick<CabinetHost, CabinetPicker>;

} // namespace quimbel::mokran
