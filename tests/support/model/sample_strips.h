#pragma once

#include "core/model/terminal_strip/editing/strip_editing.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

namespace quimbel::test {

/// The horizontal strip X1, not yet generated, with terminals 1, 2... of these level counts.
inline TBornier sampleStrip(const std::vector<int>& levelCounts)
{
    TBornier strip;
    strip.Nom.Text[0] = "X1";
    for (const int levels : levelCounts)
        AddBorneFin(strip, 1, levels);
    return strip;
}

inline TBornier generated(TBornier strip, TPoint origin = {10000, 10000})
{
    Generer(strip, origin, 0, {}, true, true);
    return strip;
}

} // namespace quimbel::test
