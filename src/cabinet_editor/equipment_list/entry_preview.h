#pragma once

#include "core/model/cabinet/views/view_placement.h"

#include <QRect>

class QPainter;

namespace quimbel {
struct PaintOptions;
} // namespace quimbel

namespace quimbel::mokran {

/// The picture of an entry in a tip: its view, the rectangle of its size, or why there is none.
void DessinerHintApercu(const TMkli& entry, const ViewLibraries& libraries, QPainter& painter,
                        const QRect& box, const PaintOptions& options);

} // namespace quimbel::mokran
