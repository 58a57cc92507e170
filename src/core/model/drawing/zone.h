#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/line_style.h"
#include "core/model/drawing/point_list.h"
#include "core/model/object/visible.h"

namespace quimbel {

/// A closed polygon.
class TCustomZone : public TVisible {
public:
    TListPoint LPt;

    bool operator==(const TCustomZone&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    /// Every corner is inside.
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;

    /// At least one corner is inside.
    bool DansRectangle1(TPoint A1, TPoint A2) const;
    TTaille CalculerTaille() const;

    /// Appends the four corners of a box.
    void FormeTaille(const TTaille& box);
    /// Puts a corner on the edge that follows corner `index`, and returns its own index.
    int InsererPoint(int index, TPoint point);

    std::optional<int> PointSurAngle(TPoint point) const { return LPt.PointExiste(point); }
    /// The nearest corner within half a snap step.
    std::optional<int> PointSurAngleProche(TPoint point, double snapStep) const;
    /// By the non-zero winding rule.
    bool PointDansZone(TPoint point) const;

    TPoint PointApres(int index) const;
    TPoint PointAvant(int index) const;
    TPoint PointDebut() const { return LPt.GetPoint(0); }
};

/// A filled and outlined polygon of a symbol.
class TZoneDessin : public TCustomZone {
public:
    static constexpr int defaultWidth = 20;

    struct Outline {
        TColor Color;
        bool ColorDef = true; ///< The default colour is used in place of `Color`.
        TStyloStyle Style = TStyloStyle::pSolid;
        int Width = defaultWidth;

        bool operator==(const Outline&) const = default;
    };

    struct Fill {
        TBrushStyle Style = TBrushStyle::bsClear;
        TColor Color;

        bool operator==(const Fill&) const = default;
    };

    Outline Trait;
    Fill Interieur;

    bool operator==(const TZoneDessin&) const = default;

    void AssignCarac(const TZoneDessin& source);
    void DefinirEnFondSymbole(TColor color);

    /// Code 0 describes the outline and the inside, 1 the outline, 2 the inside.
    QString TexteInfo(int code, bool withPoints) const;
    QString TexteInfo_Trait() const;
    QString TexteInfo_Interieur() const;
    /// The length of the edge that leaves a corner.
    QString TexteInfo_LongueurPN(int index) const;

    static void fields(auto& line, auto& self)
    {
        int corners = self.LPt.count();
        line(self.Trait.Color, self.Trait.ColorDef, self.Interieur.Style, corners,
             self.Trait.Width);
        line.reserved();
        line.repeated(self.LPt, corners);
        line.reserved();
        if constexpr (isReading<decltype(line)>) {
            self.Interieur.Color = self.Trait.Color;
            if (self.Trait.Width == 0)
                self.Trait.Width = defaultWidth;
        }
        line.optional(self.Trait.Style, self.Interieur.Color);
        line.reserved(2);
    }
};

} // namespace quimbel
