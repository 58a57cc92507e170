#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"
#include "core/model/object/visible.h"

namespace quimbel {

/// Whether the cabinet window draws rails and ducts at their folio's scale or at 1.
enum class TEchelleAffichage : quint8 { eaEchelle1, eaEchelleF };

/// What rails and ducts share: a long rectangle on a folio, with a label.
///
/// Its dimensions are its own; it is drawn at the scale of its folio, which is the one source of
/// that factor: every operation that needs the drawn size is given it.
class TCustomRG : public TAvecFolio {
public:
    struct Dimensions {
        int Hauteur = 3500;   ///< Across the object.
        int Longueur = 10000; ///< Along it.
        int Epaisseur = 750;  ///< Its depth, which only texts show.

        bool operator==(const Dimensions&) const = default;
    };

    TPoint Origine; ///< The top-left corner.
    TOrientationHV Orientation = TOrientationHV::Hori;
    Dimensions Dim;
    TTraitStyle Style;
    TChamp Champ; ///< The label.

    bool operator==(const TCustomRG&) const = default;

    bool IsHorizontal() const { return Orientation == TOrientationHV::Hori; }
    bool IsVertical() const { return Orientation == TOrientationHV::Verti; }
    void ChangerOrientation();
    /// Whether dragging that grip changes the length rather than the height.
    bool IsLongueurChange(TPositionSD grip) const;

    /// The point of the centre line at the origin's end.
    TPoint Axe(double scale) const;
    /// The rectangle as drawn at that scale.
    TTaille CalculerTaille(double scale = 1.0) const;
    TTaille TailleArmoire(double scale = 1.0) const { return CalculerTaille(scale); }
    bool DansRectangle(TPoint A1, TPoint A2, double scale) const;

    /// The protocol's form takes the object at scale 1.
    bool DansRectangle(TPoint A1, TPoint A2) const override { return DansRectangle(A1, A2, 1.0); }
    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void Deplacer(TPoint Dep) override;
    /// A rail has no mirror image.
    void Miroir2D(TPoint, bool) override {}
    /// Turns the rectangle about the point; its origin goes to the turned rectangle's top left.
    /// Only a quarter turn changes the orientation.
    void Tourner(TPoint Paxe, int Angle) override;

    void Positionner(TPoint position) { Deplacer(position - Origine); }
    /// Centres its rectangle at scale 1 in a frame, halves toward zero.
    void Centrer(int xMin, int yMin, int xMax, int yMax);
    void PositionnerChampDefaut() { Champ.Pos = Origine; }

    /// Codes 0 to 4 and 12 to 14: see the table in the .cpp. `round` drops the decimals of 2 to 14.
    virtual QString TexteLongueur(int code, bool round = false) const;

protected:
    TCustomRG() = default;

    /// The fields that rails and ducts write after their scale.
    static void sizeAndLook(auto& line, auto& self)
    {
        line(self.Dim.Hauteur, self.Dim.Longueur, self.Dim.Epaisseur, self.Style);
        line(self.Champ.Text, self.Champ.Pos, self.Champ.Visible, self.Champ.AlignH,
             self.Champ.Police);
        line.reserved();
    }
};

/// The line of a rail or a duct with the scale of its folio, which the file keeps beside it.
/// Reading checks the scale and leaves it here: the folio's is the one that counts.
template <typename Object>
struct ScaledLine {
    Object& object;
    double scale = 1.0;

    static void fields(auto& line, auto& self)
    {
        std::remove_const_t<Object>::fields(line, self.object, self.scale);
    }
};

} // namespace quimbel
