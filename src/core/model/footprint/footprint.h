#pragma once

#include "core/model/drawing/arc.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/zone.h"
#include "core/model/footprint/pad.h"
#include "core/model/object/one_based_array.h"
#include "core/model/text/text.h"

namespace quimbel {

enum class TSpecialHP : std::uint8_t {
    sNone,
    sStrap,
    sTraversee,
    sPastille,
    sTrouPer,
    sPlanM,
    sSegment,
    sTrouPos,
    sBordure,
};

constexpr TSpecialHP lastOf(TSpecialHP)
{
    return TSpecialHP::sBordure;
}

/// The land pattern of a component on a printed circuit.
class TComposant : public TVisible {
public:
    static constexpr int fieldCount = 4;

    struct TDivers {
        int ID = 0;
        TFace Face = TFace::fCuCo;
        int ReserveI = 0;
        int Prix = 100;
        TSpecialHP Special = TSpecialHP::sNone;
        QString NomFichier;
        QString NomType;
        QString Designator = QStringLiteral("Abr.");
        QString Fabriquant;
        QString Image;
        QString Commentaire;
        std::array<int, 2> Trf{}; ///< The orientation in degrees, then 1 when mirrored.
        bool TexteVisible = true;

        bool operator==(const TDivers&) const = default;

        static void fields(auto& line, auto& self)
        {
            line(self.ID, self.Face, self.ReserveI, self.Prix, self.NomFichier, self.NomType,
                 self.Designator, self.Special, self.Fabriquant, self.Image, self.Commentaire,
                 self.Trf[0]);
            line.optional(self.Trf[1], self.TexteVisible);
            line.reserved();
        }
    };

    TPoint Origine;
    TListContour LCo;
    TListPas LPa;
    TListArc LAr;
    std::vector<TZoneDessin> LZo;
    std::vector<TTexte> LTe;
    OneBasedArray<TChamp, fieldCount> Champ; ///< The name, the value and two free texts.
    TDivers Divers;

    TComposant() { InitChamp(); }

    bool operator==(const TComposant&) const = default;

    /// Puts the fields, the origin and `Divers` back as in a new footprint.
    void InitChamp();
    void InitColor();
    /// Hides and empties the blank fields.
    void MasquerChampVide();
    void SupprimerContour();
    void PlacerChampSousChamp1();
    void PlacerChampDessous();

    /// A footprint is never scaled.
    void Agrandir(double, bool, TDirHV) override {}
    bool DansRectangle(TPoint A1, TPoint A2) const override;
    void Deplacer(TPoint Dep) override;
    void Tourner(TPoint Paxe, int Angle) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Miroir3D(TPoint Paxe, bool Hori);
    void Positionner(TPoint origin) { Deplacer(origin - Origine); }
    void RAZOrientation() { Divers.Trf = {}; }

    /// The drawing and the pads' centres; the pads' copper; all of it.
    TTaille CalculerTailleCadre() const;
    TTaille CalculerTaillePa(TFace face) const;
    TTaille CalculerTailleExact() const;
    TPoint Centre() const;
    TPoint CentrePa() const;

    int NombreContour() const { return int(LCo.size() + LAr.size() + LZo.size()); }
    bool IsVide() const { return NombreContour() == 0 && LPa.empty(); }
    bool IsDessinComplexe() const;
    bool IsStrap() const { return Divers.Special == TSpecialHP::sStrap; }
    bool IsTraversee() const { return Divers.Special == TSpecialHP::sTraversee; }
    bool IsTrouP() const { return Divers.Special == TSpecialHP::sTrouPos; }
    /// Of its first line; black without any.
    TColor Couleur() const;
    std::optional<int> LargeurContour1() const;

    /// Deduces the placement side from the pads.
    void SetDiversFace();
    /// Whether a view shows its pads, its outline and its texts.
    bool IsVisibleP(const TCVis& view) const;
    bool IsVisibleC(const TCVis& view) const;
    bool IsVisibleT(const TCVis& view) const { return IsVisibleC(view) && view.Champ.Maitre; }
    bool IsVisibleSurFace(TSetFace faces) const;

private:
    /// Calls `visit` on each segment, arc, zone and free text.
    static void forEachDrawnPart(auto& self, auto&& visit);
    void Miroir(TPoint Paxe, bool Hori);
    bool isOnBothSides() const
    {
        return Divers.Face == TFace::fCuCo || Divers.Face == TFace::fMixte;
    }
};

} // namespace quimbel
