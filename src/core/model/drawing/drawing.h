#pragma once

#include "core/foundation/object_nature.h"
#include "core/model/drawing/arc.h"
#include "core/model/drawing/drawing_base.h"

namespace quimbel {

enum class TDessinSansTexte : std::uint8_t {
    dst_rect,
    dst_recA, ///< With rounded corners.
    dst_lign,
    dst_cerc,   ///< The ellipse in the box.
    dst_arcExt, ///< Arcs come from imported drawings: a bare one,
    dst_arcCam, ///< a pie,
    dst_arcPle, ///< a filled pie.
};

constexpr TDessinSansTexte lastOf(TDessinSansTexte)
{
    return TDessinSansTexte::dst_arcPle;
}

QString TexteDessinSansTexte(TDessinSansTexte kind);

/// A drawing without text. An arc keeps its centre in `A1`, its two angles in `A2` and its radius
/// in `Style.ColorInt`, as its line of the file does: go through `VersArc` and `DepuisArc`.
class TDessinDsT : public TCustomDessin {
public:
    TDessinSansTexte Tipe = TDessinSansTexte::dst_rect;
    TNatureObjet NatureObjet = TNatureObjet::noNone;

    TDessinDsT() = default;
    TDessinDsT(int folio, TDessinSansTexte kind, TPoint a1, TPoint a2,
               const TTraitStyle& style = {});

    bool operator==(const TDessinDsT&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint p, TPoint q) const override;
    void Deplacer(TPoint Dep) override;
    void Tourner(TPoint Paxe, int degrees) override;

    TTaille CalculerTaille() const;
    TPoint Centre() const { return IsArc() ? A1 : Milieu(); }

    bool IsRectangle() const { return Tipe <= TDessinSansTexte::dst_recA; }
    bool IsLigne() const { return Tipe == TDessinSansTexte::dst_lign; }
    bool IsCercle() const { return Tipe == TDessinSansTexte::dst_cerc; }
    bool IsArc() const { return Tipe >= TDessinSansTexte::dst_arcExt; }
    bool IsPoint() const { return IsLigne() && A1 == A2; }
    bool IsLigneHori() const { return IsLigne() && IsHorizontal(); }
    bool IsLigneVerti() const { return IsLigne() && IsVertical(); }
    bool IsLigneHoriEtCoupeRectangle(TPoint p, TPoint q) const;
    bool IsLigneVertiEtCoupeRectangle(TPoint p, TPoint q) const;
    bool RadiusRoundRectValide(int radius) const;
    /// Whether there is anything to see.
    bool DessinValide() const;

    /// Orders the corners of a rectangle or a circle.
    void Ordonner();
    /// Orders the ends of any kind but an arc.
    void Ordonner_Ligne();
    /// Leaves an arc alone.
    void copyFill(const TTraitStyle& style);

    TArc VersArc() const;
    void DepuisArc(const TArc& arc);

    QString TexteNature() const { return TexteDessinSansTexte(Tipe); }
    QString TexteInfo(const QString& folioText) const;
    QString TexteInfo_Longueur(TPositionSD part) const;

    static void fields(auto& line, auto& self)
    {
        line(self.A1, self.A2, self.Tipe, self.Folio, self.Style, self.NatureObjet);
        line.reserved();
    }
};

class TListDst : public DrawingList<TDessinDsT> {
public:
    void ModifierCouleur(TColor color);
    int NbObjet(int folio, TNatureObjet nature) const;
    void Ordonner_Ligne();
    void SupprimerPoint();
    /// Code 1 sorts by `A1.Y`, code 2 by `A1.X`.
    void TrierSelonOrdre(int code);
};

/// The first of the longest; null when none has a length.
TDessinDsT* PlusLongHorizontal(const Selection<TDessinDsT>& drawings);
TDessinDsT* PlusLongVertical(const Selection<TDessinDsT>& drawings);

/// The looks that a circle and a rectangle take when they become parts of a symbol.
TArcStyle StyleArcDepuisDessin(TBrushStyle fill);
TStyloStyle StyleContourDepuisDessin(TPenStyle border);

} // namespace quimbel
