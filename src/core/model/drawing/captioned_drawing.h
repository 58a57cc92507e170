#pragma once

#include "core/foundation/style/font.h"
#include "core/model/drawing/drawing_base.h"

namespace quimbel {

enum class TDessinAvecTexte : std::uint8_t {
    dat_fct,  ///< Function block.
    dat_flV,  ///< Voltage arrow.
    dat_flI,  ///< Current: an arrow head alone.
    dat_flD,  ///< Double arrow.
    dat_flCs, ///< Plain dimension.
    dat_flCc, ///< Dimension with attachment lines.
};

constexpr TDessinAvecTexte lastOf(TDessinAvecTexte)
{
    return TDessinAvecTexte::dat_flCc;
}

QString TexteDessinAvecTexte(TDessinAvecTexte kind);

enum class TQuadrant : std::uint8_t { qdNE, qdNO, qdSo, qdSE };

struct TOptionCotation {
    int Espace1 = 100;     ///< From a measured point to its attachment line.
    int Espace2 = 200;     ///< From the dimension line to the end of the attachment lines.
    bool Arrondir = false; ///< Whole millimetres.

    bool operator==(const TOptionCotation&) const = default;
};

/// Cabinets have options for dimensions. Schematics have none, and show no attachment lines.
using DimensionStyle = std::optional<TOptionCotation>;

/// C-D is the dimension line; G-E and H-F are the attachment lines.
struct T6Points {
    TPoint C, D, E, F, G, H;

    bool operator==(const T6Points&) const = default;
};

/// A drawing with one text.
class TDessinDaT : public TCustomDessin {
public:
    TDessinAvecTexte Tipe = TDessinAvecTexte::dat_fct;
    TPoint PosT;
    QString Text;
    TPolice Police;
    int DAttache = 0; ///< Length of the attachment lines: upward or rightward when positive.

    TDessinDaT() = default;
    TDessinDaT(int folio, TDessinAvecTexte kind, TPoint a1, TPoint a2,
               const TTraitStyle& style = {});

    bool operator==(const TDessinDaT&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void Deplacer(TPoint Dep) override;
    void Tourner(TPoint Paxe, int degrees) override;
    void visitFonts(const FontVisitor& visit) override;

    TTaille CalculerTaille(const DimensionStyle& style = {}) const;
    /// Orders the corners of a function block.
    void Ordonner();
    void copyFill(const TTraitStyle& style);

    bool IsRectangle() const { return Tipe == TDessinAvecTexte::dat_fct; }
    bool IsLigne() const { return !IsRectangle(); }
    bool IsCotationSimple() const { return Tipe == TDessinAvecTexte::dat_flCs; }
    bool IsCotationAvecLigneAttache() const { return Tipe == TDessinAvecTexte::dat_flCc; }
    bool IsCotationSimpleOuAvecLigne() const { return Tipe >= TDessinAvecTexte::dat_flCs; }
    bool IsTexteH() const { return Police.Angle == 0; }
    bool IsTexteV() const { return !IsTexteH(); }
    TQuadrant Quadrant(TPoint point) const;

    /// Nothing for a slanted dimension that should have attachment lines.
    std::optional<T6Points> CalculerPointCotation(const DimensionStyle& style = {}) const;
    /// Whether a snapped point is on the dimension line.
    bool PointSurCotationComplexe(TPoint point, const DimensionStyle& style = {}) const;
    QString TexteCotation(double scale, const DimensionStyle& style = {}) const;
    void SynchroniserCotation(double scale, const DimensionStyle& style = {});

    /// Lays the text along the line, reading from left to right.
    void SynchroniserPoliceAngle();
    void AffecterPoliceSelonDessin();
    void PositionnerTexteInitial(bool alongTheLine);

    QString TexteNature() const;
    QString TexteInfo(const QString& folioText) const;
    QString TexteInfo_Longueur(TPositionSD part) const;

    static void fields(auto& line, auto& self)
    {
        line(self.A1, self.A2, self.Tipe, self.PosT, self.Folio, self.Style, self.Text, self.Police,
             self.DAttache);
        line.reserved();
    }

private:
    void placeTextOnArrow(bool alongTheLine);
    void placeTextOnDimensionLine();
};

class TListDat : public DrawingList<TDessinDaT> {
public:
    void PositionnerTexteInitial_Cotation(bool alongTheLine);
    void SynchroniserTexteCotation(int folio, double scale, const DimensionStyle& style = {});
};

} // namespace quimbel
