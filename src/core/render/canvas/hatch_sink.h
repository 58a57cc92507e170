#pragma once

#include "core/foundation/style/line_style.h"

#include <QColor>
#include <QList>
#include <QPolygonF>

namespace quimbel {

/// Takes the areas that painters rule with a brush's lines, so that a CAD drawing keeps each as one
/// hatch of a named pattern rather than as its lines.
class HatchSink {
public:
    virtual ~HatchSink() = default;
    /// `loops` are in model units, filled by the even-odd rule; `color` is that of the lines.
    virtual void takeHatch(const QList<QPolygonF>& loops, TBrushStyle style,
                           const QColor& color) = 0;
};

} // namespace quimbel
