#pragma once

#include "core/foundation/files/text_file.h"
#include "core/model/symbol/parts/embedded_image.h"

#include <QByteArray>

namespace quimbel::plenor {

/// The text of an SVG file, decoded by its byte-order mark or its XML declaration.
QString decodeSvg(const QByteArray& bytes);

/// The bytes of an SVG text for a file: in UTF-16 with its mark when asked, else in the
/// encoding that its declaration names. The declaration then names the encoding used.
QByteArray encodeSvg(const QString& svg, TextEncoding encoding);

/// One for each element, attribute and entry of a style attribute: the picture's weight on
/// the programs that show it.
int svgComplexity(const QString& svg);

/// An image of the symbol made from that file: one SVG unit is 0.1 mm. Throws an Error naming
/// the file when it cannot be read or is not SVG.
TImageSVG loadSvgImage(const QString& path);

} // namespace quimbel::plenor
