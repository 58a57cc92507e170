#pragma once

#include "core/model/symbol/parts/pin.h"

#include <QStringList>

namespace quimbel::plenor {

/// The columns of the pin list, in order.
enum PinColumn {
    initialNumberColumn,
    numberColumn,
    nameColumn,
    sideColumn,
    drawingColumn,
    functionColumn,
    simulationColumn,
    lengthColumn,
    priorityColumn,
    pinColumnCount
};

/// The cells of a pin's row.
QStringList pinCells(const TBroche& pin);
/// Takes what the cells say into the pin; a cell that matches no code leaves its property.
void takePinCells(TBroche& pin, const QStringList& cells);

} // namespace quimbel::plenor
