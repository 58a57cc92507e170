#pragma once

#include "core/formats/cad/drawing.h"

namespace quimbel::cad {

/// The extensions under which plotters' files come: ".plt", ".hpgl" and the like.
bool isHpglExtension(const QString& lowerCaseExtension);

/// An HP-GL or HP-GL/2 plot, as a drawing in millimetres: each run of the pen down becomes a
/// polyline of the pen's width and colour, circles and arcs stay curves, filled polygons and
/// rectangles become solid hatches, wedges closed outlines or solid hatches, and labels texts.
/// Encoded polylines are drawn as the plain ones, the page turns as RO says, and the input window
/// cuts what lies beyond it. Instructions that draw nothing here are skipped. Throws an Error
/// when the file holds none of the instructions that it knows.
Drawing readHpgl(const QByteArray& bytes);

} // namespace quimbel::cad
