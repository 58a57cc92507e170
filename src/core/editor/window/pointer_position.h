#pragma once

#include "core/foundation/text/number_text.h"

namespace quimbel {

class EditorHost;

struct PointerCoordinate {
    QString text;
    bool outside = false; ///< Of the area that the options warn about leaving.
};

struct PointerPosition {
    PointerCoordinate x;
    PointerCoordinate y;
};

/// A point measured from an origin, in a unit of length.
PointerPosition describeLengths(TPoint point, TPoint origin, TUnite unit);

/// A point of the active folio, as the status bar and the rulers show it.
PointerPosition describePointer(const EditorHost& host, TPoint point, TUnite unit);

} // namespace quimbel
