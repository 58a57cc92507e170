#pragma once

#include "core/model/symbol/parts/pin_list.h"

#include <optional>

namespace quimbel::plenor {

class TChild;

/// The last two pins placed, from which key R goes on placing pins at the same step.
struct PinRepeat {
    std::optional<TBroche> Bro1; ///< The latest.
    std::optional<TBroche> Bro2; ///< The one before it.
    TRepeatBr RepeatBr;

    /// The pin tool tells of each pin it places; the count starts again.
    void notePlacedPin(const TBroche& pin);
};

/// Key R: one more pin after the last two, one step further, numbered in their series. As one
/// undo step; "Placement automatique impossible" when the two do not make a series.
void PlacerBrochesAuto(TChild& window);

} // namespace quimbel::plenor
