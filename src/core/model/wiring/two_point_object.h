#pragma once

#include "core/model/object/visible.h"

#include <optional>

namespace quimbel {

/// An object of a folio that runs straight between two points: a wire, a cable definition.
class TAvecFolioA1A2 : public TAvecFolio {
public:
    TPoint A1;
    TPoint A2;

    bool operator==(const TAvecFolioA1A2&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint corner1, TPoint corner2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;

    void Decaler(int distance, TSens direction);
    void Centrer(const TTaille& frame);
    TTaille CalculerTaille() const;

    void Permuter() { std::swap(A1, A2); }
    /// Makes `A1` the left end or, on a vertical, the lower one on the sheet.
    void Ordonner();

    /// A segment of no length is both horizontal and vertical.
    bool IsHorizontal() const { return A1.Y == A2.Y; }
    bool IsVertical() const { return A1.X == A2.X; }
    bool HoriVerti() const { return IsHorizontal() || IsVertical(); }
    bool IsOblique() const { return !HoriVerti(); }
    bool Is45() const;
    bool HoriVerti45() const { return HoriVerti() || Is45(); }
    bool HasLongueurNulle() const { return A1 == A2; }
    bool endsAt(TPoint point) const { return A1 == point || A2 == point; }
    bool isParallelTo(const TAvecFolioA1A2& other) const;

    /// The slope; huge for a vertical.
    double CoefDir() const;
    TOrientationHV Orientation() const;
    TSens Sens() const;
    double Longueur() const;
    /// To the X axis, from 0 to 180 degrees.
    double Angle() const;

    TPoint PointMilieu() const;
    int PointGauche() const { return A1.X < A2.X ? A1.X : A2.X; }
    int PointHaut() const { return A1.Y < A2.Y ? A1.Y : A2.Y; }
    TPoint Cote(int end) const { return end == 2 ? A2 : A1; }

    /// Same folio and same ends, in either order.
    bool IdentiqueA(const TAvecFolioA1A2& other) const;
    /// A point where the two segments meet; an end that both hold when they overlap in line.
    std::optional<TPoint> LiaisonAvec(const TAvecFolioA1A2& other) const;

    /// Brings the nearer end to the point; a horizontal or a vertical stays so.
    void Couper(TPoint point);
    /// After `Ordonner`, slides that end level with the point. An oblique is left as it is.
    void CouperEnA1(TPoint point);
    void CouperEnA2(TPoint point);

private:
    /// The point brought onto the line of a horizontal or a vertical; itself for an oblique.
    TPoint alignedWithAxis(TPoint point) const;
};

} // namespace quimbel
