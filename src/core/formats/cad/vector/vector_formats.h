#pragma once

#include "core/formats/cad/vector/sheet.h"

/// The formats that are written from a flattened drawing, at their true size on paper.
namespace quimbel::cad {

/// One page for each of `layoutsToPrint`.
QByteArray writePdf(const Drawing& drawing, const QString& creator);
QByteArray writeSvg(const Sheet& sheet);
/// HP-GL/2. Pictures are reduced to their frames.
QByteArray writePlt(const Sheet& sheet);
/// Version 1, binary encoding.
QByteArray writeCgm(const Sheet& sheet);
/// With the header that gives its size.
QByteArray writeWmf(const Sheet& sheet);
QByteArray writeEmf(const Sheet& sheet);

} // namespace quimbel::cad
