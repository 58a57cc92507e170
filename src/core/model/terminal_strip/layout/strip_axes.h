#pragma once

#include "core/model/terminal_strip/terminal_strip.h"

namespace quimbel {

/// Lets the geometry of a strip be stated once, whichever way it lies.
struct StripAxes {
    explicit StripAxes(const TBornier& strip) : horizontal(strip.OrientHV == TOrientationHV::Hori)
    {
    }

    /// The vector that goes so far along the strip, and so far across it from `A1` toward `A2`.
    TPoint operator()(std::int64_t along, std::int64_t across) const
    {
        return horizontal ? TPoint{checkedInt(along), checkedInt(across)}
                          : TPoint{checkedInt(across), checkedInt(along)};
    }

    bool horizontal;
};

} // namespace quimbel
