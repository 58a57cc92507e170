#pragma once

#include "core/foundation/style/line_style.h"
#include "core/model/drawing/span.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

/// A free figure of a folio, defined by two points.
class TCustomDessin : public TAvecFolio, public Span {
public:
    TTraitStyle Style;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    /// Both points are inside.
    bool DansRectangle(TPoint p, TPoint q) const override;
    void Deplacer(TPoint Dep) override;
    /// Drawings are never mirrored.
    void Miroir2D(TPoint, bool) override {}
    void Tourner(TPoint Paxe, int degrees) override;

    /// Keeps `A1`; the angle is in degrees, counterclockwise.
    void ImposerDimensionLigne(double length, double degrees);
    /// Keeps the centre.
    void ImposerDimensionCercle(double diameter);
    /// Keeps the top left corner.
    void ImposerDimensionRectangle(int width, int height);

    void InitColor() { Style.ColorT = Style.ColorInt = clBlack; }
    bool MemeCouleurTI() const { return Style.ColorT == Style.ColorInt; }
    void copyOutline(const TTraitStyle& style);

    /// The box of the two points.
    TTaille Taille() const;
    int TailleH() const { return Taille().width(); }
    int TailleV() const { return Taille().height(); }

    /// `Angle()`, negative when the drawing runs down the sheet.
    double AngleRpn() const { return A1.Y < A2.Y ? -Angle() : Angle(); }
    int AngleI() const { return roundToInt(Angle()); }

    /// The single segment that would replace two of one line, when they meet: their slopes differ
    /// by `slope` at most, and an end of the other lies within `distance` of this one.
    std::optional<Span> AlignerAvec(const Span& other, double distance = 0, double slope = 0) const;

    bool operator==(const TCustomDessin&) const = default;

protected:
    TCustomDessin() = default;
    TCustomDessin(int folio, TPoint a1, TPoint a2, const TTraitStyle& style);

    /// Makes `A1` the top left corner and `A2` the bottom right one.
    void orderCorners();
    /// The measure of a side of the rectangle; empty for any other part.
    QString sideMeasureText(TPositionSD side) const;
};

/// What the two lists of drawings share.
template <typename Drawing>
class DrawingList : public TListObjetAF<Drawing> {
public:
    using Kind = decltype(Drawing::Tipe);

    void ModifierTrait(Kind kind, const TTraitStyle& style, const TSetFolio& folios)
    {
        for (Drawing* drawing : this->GarderSelonFolio(folios)) {
            if (drawing->Tipe == kind)
                drawing->copyOutline(style);
        }
    }

    void ModifierInterieur(Kind kind, const TTraitStyle& style, const TSetFolio& folios)
    {
        for (Drawing* drawing : this->GarderSelonFolio(folios)) {
            if (drawing->Tipe == kind)
                drawing->copyFill(style);
        }
    }
};

} // namespace quimbel
