#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"

// Colours, lines and fonts in words, for dialogs, information panels and the journal.

namespace quimbel {

/// Its name, or else "RGB(64,226,1)".
QString TexteCouleur(TColor color);
QString TexteComposantesRGB(TColor color);
bool EstCouleurStandard(TColor color);
/// The name that the user gave to a colour in a file of colour names, if any.
QString NomCouleurPersonnalisee(TColor color, const QString& namesFile);

QString TexteStyloStyle(TStyloStyle style, bool axisIsOnePixel = false);
QString TextePenStyle(TPenStyle style);
QString TexteBrushStyle(TBrushStyle style);
QString TexteArcStyle(TArcStyle style);
/// On one line, and on one line per field.
QString TexteTraitStyleLigne(const TTraitStyle& style);
QString TexteTraitStyle(const TTraitStyle& style);

QString TexteStylePolice(int style);
/// "Arial, 2.5 mm, 90°, Noir, gras".
QString TexteInfoPolice(const TPolice& font);
QString TexteInfoPoliceSansCouleur(const TPolice& font);
QString TexteInfoPoliceCrochets(const TPolice& font);
QString TextePolice(const TPolice& font);

QString TexteAlignementH(int alignment);
QString TexteAlignV(TAlignV alignment);

} // namespace quimbel
