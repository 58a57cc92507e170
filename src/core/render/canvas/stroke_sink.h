#pragma once

#include "core/foundation/style/line_style.h"

#include <QColor>
#include <QLineF>

namespace quimbel {

/// Takes the straight strokes of a dash style, so that a CAD drawing keeps each as one line of
/// that style, rather than as the pieces of its dashes.
class StrokeSink {
public:
    virtual ~StrokeSink() = default;
    /// In the QPainter's units, `width` too, and in the colour that the device would have drawn
    /// it in. False leaves the stroke to the device.
    virtual bool takeStroke(const QLineF& line, TStyloStyle style, const QColor& color,
                            double width) = 0;
};

} // namespace quimbel
