#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/line_style.h"
#include "core/model/drawing/point_list.h"
#include "core/model/drawing/span.h"
#include "core/model/object/positioned.h"

namespace quimbel {

/// An arc, a pie or a circle around `Pos`. It runs counterclockwise from `Debut` to `Fin`, in
/// degrees that mirroring may leave negative: draw from `startAngle()` and `sweep()`.
class TArc : public TAvecPosition {
public:
    struct Outline {
        int Width = 20;
        TColor Color = clBlue;
        TStyloStyle Style = TStyloStyle::pSolid;

        bool operator==(const Outline&) const = default;
    };

    struct Fill {
        TColor Color = clBlue;
        TArcStyle Style = TArcStyle::asExterieur;

        bool operator==(const Fill&) const = default;
    };

    int Rayon = 0;
    int Debut = 0;
    int Fin = 0;
    Outline Trait;
    Fill Interieur;
    int Gr = 0;

    TArc() = default;
    TArc(TPoint centre, int radius, int start, int end, int width = 20,
         TArcStyle style = TArcStyle::asExterieur);

    bool operator==(const TArc&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;

    void AssignCarac(const TArc& source);
    /// Turns the two ends clockwise about the centre.
    void Anguler(int degrees);
    /// Gives a circle the angles 0 and 360.
    void Simplifier();
    void RayonPositif();

    int startAngle() const; ///< From 0 to 359.
    int sweep() const;      ///< From 1 to 360.
    bool IsCercle() const { return sweep() == 360; }
    bool IsArc() const { return !IsCercle(); }
    int AngleCanvas() const;
    /// The arc as a polyline vertex of a CAD file describes it.
    double Bulge() const;

    TPoint PointDebut() const;
    TPoint PointFin() const;
    /// Of the bounding box.
    TPoint Milieu() const;
    TTaille CalculerTaille() const;

    std::optional<PartHit> PointSurArc(TPoint point, double tolerance) const;
    bool PointSurCentre(TPoint point, double tolerance) const;
    /// The direction of a point from the centre, to the nearest 5 degrees.
    int Alpha(TPoint point) const;

    /// A point every `step` radians, up to the first one past the end.
    TListPoint Lineariser(double step, bool withCentre) const;

    QString TexteInfo() const;
    QString TexteInfo_RayonPN() const { return radiusMeasureText(Rayon); }

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Rayon, self.Debut, self.Fin, self.Trait.Width, self.Interieur.Style,
             self.Trait.Color);
        line.writeOnly(self.Gr);
        line.reserved();
        if constexpr (isReading<decltype(line)>) {
            self.RayonPositif();
            self.Interieur.Color = self.Trait.Color;
        }
        line.optional(self.Trait.Style, self.Interieur.Color);
        line.reserved(2);
    }
};

using TListArc = std::vector<TArc>;

} // namespace quimbel
