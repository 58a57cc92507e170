#pragma once

#include "cabinet_editor/tools/picking/cabinet_picker.h"
#include "core/editor/tools/editing/drag.h"
#include "core/model/cabinet/rail_duct_base.h"

#include <QList>

namespace quimbel::mokran {

/// The shortest that stretching leaves a rail or a duct: 10 mm of its own length, whatever the
/// folio's scale.
inline constexpr int shortestRailOrDuct = 1000;

/// The length along the object's axis when that end is dragged to `to` at the folio's scale.
/// `start` is the object as it was taken. None when the start end would leave it too short;
/// the far end stops at `shortestRailOrDuct`.
struct Stretch {
    TPoint origin;
    int length;
};
std::optional<Stretch> stretchedEnd(const TCustomRG& start, TPositionSD end, TPoint to,
                                    double scale);

/// Moves a rail or a duct by its outline, or stretches it by an end. A rail carries the symbols
/// that stand on it, except while it is stretched. With the right button held it moves whole.
template <typename Object>
class RailDuctDrag : public LiveDrag {
public:
    RailDuctDrag(const CabinetPick& pick, Hit<Object> hit);

    void move(const PointerEvent& event) override;

private:
    void drop() override;
    void stretch(TPoint to);
    void moveBy(TPoint offset);

    CabinetHost& host_;
    Object& object_;
    const Object start_;
    TPositionSD part_;
    double scale_;
    QList<TSymbole*> carried_;
    TPoint last_;
};

/// Moves the label of a rail or a duct; Shift snaps it to half a millimetre.
template <typename Object>
class RailDuctLabelDrag : public LiveDrag {
public:
    RailDuctLabelDrag(const CabinetPick& pick, const Object& object);

    void move(const PointerEvent& event) override { object_.Champ.Pos = grip_.follow(event); }

private:
    Object& object_;
    AnchorGrip grip_;
};

} // namespace quimbel::mokran
