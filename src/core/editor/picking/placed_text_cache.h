#pragma once

#include "core/editor/host/extension.h"
#include "core/render/canvas/placed_text.h"

#include <functional>
#include <map>
#include <utility>

namespace quimbel {

/// The texts of a window's objects as they were last laid out. Hovering measures them on every
/// move of the pointer; they can only change with an edit, which forgets them all.
class PlacedTextCache : public Extension {
public:
    /// Which text of the object: a field's number, or one of the kinds below.
    enum Part { name = -1, number = -2, text = -3, location = -4 };

    /// Lays it out with `place` the first time it is asked for after an edit.
    const PlacedText& get(const void* object, int part, const std::function<PlacedText()>& place);

    void documentChanged() override { placed_.clear(); }

private:
    std::map<std::pair<const void*, int>, PlacedText> placed_;
};

} // namespace quimbel
