/*
 * Finds the cabinet's own objects under the pointer, limited to the folio in view. Each search
 * walks one list of the cabinet and hands every candidate to a test that returns the part hit, or
 * nothing. Rails and ducts are tested by outline and, in separate searches, by label; zones
 * combine text and frame in one search. The scale read at construction serves all the outline
 * tests.
 */
#include "cabinet_editor/tools/picking/cabinet_picker.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/foundation/geometry/hit_test.h"
#include "core/render/canvas/placed_text.h"
#include "core/render/drawing/drawing_painter.h"

namespace quimbel::mokran {

namespace {

/// How far from its outline a rail and a duct are found, in snap steps.
constexpr double railReach = 2;
constexpr double ductReach = 0.5;

} // namespace

CabinetPicker::CabinetPicker(const CabinetHost& host, const PointerEvent& event,
                             std::optional<TPoint> at)
    : FolioPicker(host, event, at), cabinet_(host.document()),
      folioScale_(cabinet_.EchelleFolio(folio_))
{
}

std::optional<TPositionSD> CabinetPicker::outlinePart(const TTaille& box, double reach) const
{
    // Uses `exact_`, where the zones use `point_`. The reach is a distance, so callers multiply
    // their snap steps first: with a `snap_` of 4, a rail is found within 8 and a duct within 2.
    return ChercherPoigneeRectangle(exact_, box.Min(), box.Max(), reach);
}

bool CabinetPicker::isOnLabel(const TChamp& label) const
{
    // A hidden label is never hit, and its text is not even laid out for the test. The drawing's
    // text coefficient is passed along so that the tested area matches the size on screen.
    return label.Visible && isOn({label.Text, toPointF(label.Pos), label.Police, label.AlignH,
                                  paint_.settings.CoefTexte});
}

Hit<TRail> CabinetPicker::ChercherRail() const
{
    // The box is worked out at the folio's scale for each test, so the outline follows the rail's
    // current size.
    return first<TRail>(cabinet_.ListR.onFolio(folio_), [this](const TRail& rail) {
        return outlinePart(rail.CalculerTaille(folioScale_), snap_ * railReach);
    });
}

Hit<TGoulotte> CabinetPicker::ChercherGoulotte() const
{
    return first<TGoulotte>(cabinet_.ListG.onFolio(folio_), [this](const TGoulotte& duct) {
        return outlinePart(duct.CalculerTaille(folioScale_), snap_ * ductReach);
    });
}

Hit<TRail> CabinetPicker::ChercherChampRail() const
{
    return first<TRail>(cabinet_.ListR.onFolio(folio_),
                        [this](const TRail& rail) { return isOnLabel(rail.Champ); });
}

Hit<TGoulotte> CabinetPicker::ChercherChampGoulotte() const
{
    return first<TGoulotte>(cabinet_.ListG.onFolio(folio_),
                            [this](const TGoulotte& duct) { return isOnLabel(duct.Champ); });
}

Hit<TZoneReserve> CabinetPicker::ChercherZoneReserve() const
{
    const auto part = [this](const TZoneReserve& zone) -> std::optional<TPositionSD> {
        // The text is tried first, so it wins where it lies across the frame.
        if (isOn(placedText(paint_, zone)))
            return TPositionSD::ptext;
        // The corners are passed as stored, without sorting, and the reach is not multiplied by
        // `snap_`.
        return ChercherPoigneeRectangle(point_, zone.A1, zone.A2, reach);
    };
    return first<TZoneReserve>(cabinet_.ListZr.onFolio(folio_), part);
}

} // namespace quimbel::mokran
