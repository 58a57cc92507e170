#pragma once

#include "core/formats/cad/entities.h"

#include <QString>

#include <array>

namespace quimbel {

/// The horizontal alignment of a one-line text, from a model text's alignment flag.
cad::HAlign AlignementTEXT(int align);

/// How much of a text's width lies before its alignment point.
double shareBeforeAlignment(cad::HAlign align);

/// The text style of a font with those styles (a set of `TFontStyle` flags): the font's name,
/// then "_gras", "_italique" and "_souligne" for what the styles hold.
QString NomStyleTexte(const QString& fontName, int styles);

/// Whether a text holds a lower-case letter that reaches below the baseline, which decides how
/// far under it an underline goes.
bool ContientJambage(const QString& text);

/// A text that a superscript or a subscript follows, cut into its two parts.
struct ScriptedText {
    QPointF position; ///< Of the top of the whole, at the alignment point, in drawing units.
    QPointF along;    ///< Unit vector of the reading direction.
    QPointF down;     ///< Unit vector from the top of the letters to their foot.
    cad::HAlign align = cad::HAlign::Left;
    double height = 1;      ///< Of the main part.
    double mainWidth = 0;   ///< Of the main part, in drawing units.
    double scriptWidth = 0; ///< Of the smaller part.
    bool lowered = false;   ///< A subscript rather than a superscript.
};

/// The top left corners of the two parts, both hanging from their top: the pair is aligned as
/// the whole text is, and a subscript drops by its own height.
std::array<QPointF, 2> scriptCorners(const ScriptedText& text);

} // namespace quimbel
