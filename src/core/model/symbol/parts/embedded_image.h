#pragma once

#include "core/foundation/geometry/point.h"

#include <QString>

#include <tuple>

namespace quimbel {

/// An SVG drawing that a symbol carries within it.
struct TImageSVG {
    bool Present = false;
    TPoint Pos; ///< The top-left corner.
    int L = 0;
    int H = 0;
    bool Visible = true;
    bool Prop_Garder = true;
    double Prop_Ori = 1.0; ///< Width over height of the drawing as it was loaded.
    QString Fichier;       ///< Where it was taken from.
    QString SVG;           ///< The document's text, its lines joined by "\n".

    /// The place of an absent image follows the symbol but is not stored, so it does not count.
    bool operator==(const TImageSVG& other) const
    {
        const auto stored = [](const TImageSVG& of) {
            return std::tie(of.Pos, of.L, of.H, of.Visible, of.Prop_Garder, of.Prop_Ori, of.Fichier,
                            of.SVG);
        };
        return Present == other.Present && (!Present || stored(*this) == stored(other));
    }

    TTaille box() const { return {Pos.X, Pos.Y, checkedAdd(Pos.X, L), checkedAdd(Pos.Y, H)}; }
};

QString TexteParamImageSVG(const TImageSVG& image);

} // namespace quimbel
