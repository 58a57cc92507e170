#pragma once

#include "core/foundation/style/color.h"

#include <QString>

namespace quimbel {

/// What the user may change of a font, beyond its face, size and style.
struct TOptionAfficher {
    bool OrientationV = false;
    bool OrientationX = false; ///< Any angle.
    bool CBox = false;         ///< The font dialog shows its extra check box.
    bool Couleur = true;
};

/// What the font dialog shows around the font.
struct FontContext {
    QString TexteIn;   ///< Says what the font is for.
    QString TexteEx;   ///< The sample.
    QString TexteCBox; ///< Caption of the extra check box.
    TColor CouleurApercuEcran = clWhite;
    int PasGrille = 400;
};

} // namespace quimbel
