#pragma once

#include "core/formats/cad/drawing.h"

namespace quimbel::cad {

/// Every kind of entity on an A4 sheet, in centimetres; then an A3 and an A5 layout.
Drawing sampleDrawing();

/// The standard output of a program, which must succeed.
QString outputOf(const QString& program, const QStringList& arguments);

} // namespace quimbel::cad
