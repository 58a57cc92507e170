#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"

namespace quimbel {

enum class TTipeSensCadre : std::uint8_t { sCroissant, sDecroissant };
enum class TTipeRepereCadre : std::uint8_t { tChiffre, tLettre };

constexpr TTipeSensCadre lastOf(TTipeSensCadre)
{
    return TTipeSensCadre::sDecroissant;
}

constexpr TTipeRepereCadre lastOf(TTipeRepereCadre)
{
    return TTipeRepereCadre::tLettre;
}

QString TexteSensCadre(TTipeSensCadre direction);
QString TexteRepereCadre(TTipeRepereCadre marks, bool fromZero);

/// The two facing bands of a folio's frame that name its columns, or its rows.
struct TCadreRepere {
    bool V1 = true; ///< The top or left band shows.
    bool V2 = true; ///< The bottom or right band shows.
    int Largeur = 500;
    int DimA = 1300; ///< Length of a division.
    TTipeSensCadre Sens = TTipeSensCadre::sCroissant;
    TTipeRepereCadre Repere;
    TPolice Police;
    TTraitStyle Style;
    bool DebuterA0 = false;
    /// Where the divisions start and end; `TFolio::CalculerCadreRepere` sets them.
    int Debut = 0;
    int Fin = 0;

    /// With the user's default font.
    explicit TCadreRepere(TTipeRepereCadre marks = TTipeRepereCadre::tChiffre);

    bool operator==(const TCadreRepere&) const = default;

    /// The room that each band takes: none when it is hidden.
    int firstBand() const { return V1 ? Largeur : 0; }
    int secondBand() const { return V2 ? Largeur : 0; }

    void setExtent(int low, int high);
    /// From one division to the next; negative when they count down.
    int step() const { return Sens == TTipeSensCadre::sCroissant ? DimA : -DimA; }
    /// The whole divisions between `Debut` and `Fin`.
    int divisionCount() const;
    /// Of a division counted from 0.
    QString label(int division) const;
    QString labelAt(int coordinate) const;

    QString TexteInfo() const;
    QString TexteInfo1() const;

    static void fields(auto& line, auto& self)
    {
        line(self.V1, self.V2, self.Largeur, self.DimA, self.Sens, self.Repere, self.Police,
             self.Style, self.DebuterA0);
        line.reserved();
        if constexpr (isReading<decltype(line)>) {
            constexpr int smallestDivision = 10;
            self.Style.ColorInt = clBlack;
            if (self.DimA <= 0)
                self.DimA = smallestDivision;
        }
    }
};

} // namespace quimbel
