#pragma once

#include "core/model/cabinet/equipment_list.h"
#include "core/model/cabinet/views/view_placement.h"

#include <QRect>

class QPainter;

namespace quimbel {
struct PaintOptions;
} // namespace quimbel

namespace quimbel::mokran {

/// The picture of an entry in a tip: its view, the rectangle of its size, or why there is none.
void DessinerHintApercu(const TMkli& entry, const ViewLibraries& libraries,
                        const ViewIndex& subFolders, QPainter& painter, const QRect& box,
                        const PaintOptions& options);

} // namespace quimbel::mokran
