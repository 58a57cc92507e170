#pragma once

#include "core/foundation/style/line_style.h"
#include "core/model/drawing/bezier.h"
#include "core/model/drawing/chain.h"
#include "core/model/drawing/span.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

enum class TTypeCourbe : std::uint8_t { cbeBezier, cbeArcElliptique };

/// No arrow, an open one, a filled one.
enum class TCourbeTypeExtremite : std::uint8_t { beNone, beFleche01, beFleche02 };

constexpr TCourbeTypeExtremite lastOf(TCourbeTypeExtremite)
{
    return TCourbeTypeExtremite::beFleche02;
}

QString TexteExtremiteCourbe(TCourbeTypeExtremite kind);

struct TCourbeExtremite {
    TCourbeTypeExtremite Tipe = TCourbeTypeExtremite::beNone;
    int Dim = 200; ///< Half the width of the arrow.

    bool operator==(const TCourbeExtremite&) const = default;

    static void fields(auto& line, auto& self) { line(self.Tipe, self.Dim); }
};

/// A cubic Bézier curve, as a symbol holds it.
class TCourbe : public TAvecFolio, public Span {
public:
    TTypeCourbe TypeCourbe = TTypeCourbe::cbeBezier;
    TPoint Pc1; ///< The control point of `A1`.
    TPoint Pc2;
    TCourbeExtremite Extrem1;
    TCourbeExtremite Extrem2;
    int Width = 0;
    TStyloStyle Style = TStyloStyle::pSolid;
    TColor Color;
    int Gr = 0;

    TCourbe() = default;
    TCourbe(TPoint a1, TPoint a2) : Span{a1, a2} {}

    bool operator==(const TCourbe&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint p, TPoint q) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int degrees) override;

    /// Makes an S between the two ends.
    void PlacerPointControle();

    TTabBezier RemplirTab() const { return {A1, Pc1, Pc2, A2}; }
    TTabBezier RemplirTab_Inverse() const { return {A2, Pc2, Pc1, A1}; }
    TTaille CalculerTaille() const;

    bool HasExtremiteA1() const { return Extrem1.Tipe != TCourbeTypeExtremite::beNone; }
    bool HasExtremiteA2() const { return Extrem2.Tipe != TCourbeTypeExtremite::beNone; }
    /// From an end into the curve, in radians counterclockwise.
    double TangenteBezierA1() const { return AngleTangenteBezier(RemplirTab()); }
    double TangenteBezierA2() const { return AngleTangenteBezier(RemplirTab_Inverse()); }

    /// An end, else a control point, else the curve itself.
    std::optional<TPositionSD> PointSurBezier(TPoint point, double tolerance) const;
    bool IsAdjacent(const TCourbe& other) const;

    QString TexteInfo() const;
    /// The looks that the format painter would copy.
    QString TexteInfo_MEF() const;

    static void fields(auto& line, auto& self)
    {
        line.writeOnly(self.TypeCourbe);
        line(self.A1, self.A2, self.Pc1, self.Pc2, self.Extrem1, self.Extrem2, self.Width,
             self.Style, self.Color);
        line.writeOnly(self.Gr);
        line.reserved();
    }
};

using TListCourbe = std::vector<TCourbe>;

std::vector<TCourbe*> ChercherAdjacent_Tous(TListCourbe& list, TCourbe& start);
void ModifierAdjacent_Tous(TListCourbe& list, TCourbe& model, LineLooks looks);

/// A curve drawn on a folio.
class TDessinCourbe : public TCourbe {
public:
    TDessinCourbe() = default;
    TDessinCourbe(int folio, TPoint a1, TPoint a2) : TCourbe(a1, a2) { Folio = folio; }

    bool operator==(const TDessinCourbe&) const = default;

    QString TexteInfo(const QString& folioText) const;

    static void fields(auto& line, auto& self)
    {
        line(self.Folio);
        TCourbe::fields(line, self);
    }
};

class TListDessinCourbe : public TListObjetAF<TDessinCourbe> {
public:
    /// The curves that touch this one, itself included.
    Selection<TDessinCourbe> ChercherAdjacent_Un(const TDessinCourbe& curve);
    /// The whole chain that it is a part of.
    Selection<TDessinCourbe> ChercherAdjacent_Tous(TDessinCourbe& start);
    void ModifierAdjacent_Tous(TDessinCourbe& model);
    void ModifierTrait(TTypeCourbe kind, const TDessinCourbe& model, const TSetFolio& folios);
};

} // namespace quimbel
