#pragma once

namespace quimbel::plenor {

/// The kinds of objects that the tools of a symbol window may pick. All of them at first.
struct TDetection {
    bool Contour = true;
    bool Zone = true; ///< Closed outlines and plain backgrounds.
    bool Arc = true;
    bool Courbe = true;
    bool Broche_Dessin = true;
    bool Broche_Nom = true;
    bool Broche_Num = true;
    bool Champ = true;
    bool MiniDessin = true;
    bool Texte = true;
    bool Armoire = true;
    bool ImageSVG = true;

    bool operator==(const TDetection&) const = default;

    void SetTrue() { *this = {}; }
    bool AllSelect() const { return *this == TDetection(); }
};

} // namespace quimbel::plenor
