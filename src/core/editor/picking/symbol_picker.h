#pragma once

#include "core/editor/picking/hit.h"
#include "core/editor/tools/pointer_event.h"

#include <optional>

namespace quimbel {

class SymbolHost;
class TBroche;
class TSymbole;

/// Finds what lies under the pointer in a symbol window, one kind at a time; each test gives the
/// first part of its list that passes.
class SymbolPicker {
public:
    /// How near, in model units, the pointer must come to a point.
    static constexpr double reach = 100;

    /// Picks at the event's fine point unless another is given.
    SymbolPicker(const SymbolHost& host, const PointerEvent& event, std::optional<TPoint> at = {});

    TPoint point() const { return point_; }

    /// By its point; the hit's index is the pin's.
    Hit<TBroche> ChercherBroche() const;

private:
    const TSymbole& symbol_;
    TPoint point_;
};

} // namespace quimbel
