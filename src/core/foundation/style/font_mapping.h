#pragma once

#include "core/foundation/style/font.h"

#include <QFont>
#include <QStringList>

namespace quimbel {

/// A face and style at one large size, unhinted, so that text keeps its proportions at any scale.
struct Typeface {
    QFont font;
    double cellHeight; ///< Ascent plus descent of `font`: scale by `Haut / cellHeight`.
    double ascent;
};

/// Cached for the life of the program. The font's height, angle and colour play no part.
const Typeface& typefaceOf(const TPolice& font);

/// For widgets: the face and style at a cell height in pixels.
QFont qtFontOf(const TPolice& font, double cellHeight);

/// The characters to draw for a stored text: see special_symbols.h.
QString displayedText(const QString& text, const TPolice& font);
/// The advance of a stored text, for a cell height of 1.
double widthInCellHeights(const QString& text, const TPolice& font);

/// The faces that documents commonly name, and that a Liberation face stands in for.
QStringList substitutedFontNames();

} // namespace quimbel
