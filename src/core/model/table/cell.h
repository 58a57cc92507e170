#pragma once

#include "core/model/drawing/drawing.h"
#include "core/model/text/text_zone.h"

#include <array>

namespace quimbel {

/// One value for each side of a cell: top, bottom, right and left.
template <typename T>
struct Sides {
    T H{};
    T B{};
    T D{};
    T G{};

    bool operator==(const Sides&) const = default;

    T& operator[](TSens side) { return pick(*this, side); }
    const T& operator[](TSens side) const { return pick(*this, side); }

private:
    static auto& pick(auto& self, TSens side)
    {
        const std::array values{&self.H, &self.B, &self.D, &self.G};
        return *values.at(std::size_t(side));
    }
};

/// In the order in which borders are stored and painted.
inline constexpr std::array cellSides{TSens::haut, TSens::bas, TSens::droite, TSens::gauche};
inline constexpr Sides<bool> allSides{true, true, true, true};

/// A cell of a table. It has its own four borders, so an inner edge is two lines, one per cell.
class TCase : public TVisible {
public:
    explicit TCase(int folio = 0);

    TPoint Pos; ///< Column and row, from 0.
    Sides<int> Marge{200, 200, 500, 500};
    TAlignV AlignV = TAlignV::avHaut;
    TZoneTexte ZText;
    Sides<TDessinDsT> Bordure;

    bool operator==(const TCase&) const = default;

    /// Lays the borders and the text on the rectangle from top left to bottom right.
    void Positionner(TPoint A1, TPoint A2);
    void PositionnerTexte();

    int HauteurTexte() const;
    int Hauteur() const;
    int Largeur() const;
    TTaille CalculerTaille() const;

    /// A single empty line is not nothing.
    bool IsVide() const { return ZText.Line.isEmpty(); }
    bool IsNotVide() const { return !IsVide(); }
    void Effacer() { ZText.Line.clear(); }

    void SetFolio(int folio);
    void SetMarge(Sides<bool> chosen, Sides<int> margins);
    void ModifierMargeHG(double factor);
    /// Takes the model's font and, on request, its alignments.
    void AssignTexte(const TCase& model, bool withAlignH, bool withAlignV);

    QString TexteInfo() const;
    /// Code 1 gives "Colonne 2 ( B ) Ligne 3", code 2 "B3".
    QString TexteInfoPosition(int code) const;
    QString TexteExport(QChar separator = u' ') const { return ZText.Line.join(separator); }

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    /// Cells are selected with their table, never alone.
    bool DansRectangle(TPoint, TPoint) const override { return false; }
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;

private:
    std::array<TAvecFolio*, 5> parts();
};

} // namespace quimbel
