#pragma once

#include "core/foundation/style/font.h"
#include "core/model/object/positioned.h"

#include <optional>
#include <vector>

namespace quimbel {

/// How a pin is drawn. `alim` is a power pin, which a symbol may hide.
enum class TGenreBroche : std::uint8_t { simpl, negat, clock, neglc, alim };
enum class TTypeBrocheF : std::uint8_t { entree, sortie, neutre };
enum class TTypeBrocheE : std::uint8_t { eNone, analogique, digital, digitalCO, sondeD, eHorsSim };
enum class TTypeBrocheT : std::uint8_t { tNone, cmos, ttl };
/// A priority pin is connected first.
enum class TTypeBrocheP : std::uint8_t { prNone, prPrioritaire };

/// The classes of pins in a netlist: output (S) or input (E), digital (D), open collector (CO),
/// analogue (A).
enum class TTypeBrocheN : std::uint8_t {
    tb_SDCO,
    tb_SD,
    tb_ED,
    tb_A,
    tb_SDCO_cmos,
    tb_SD_cmos,
    tb_ED_cmos,
    tb_SDCO_ttl,
    tb_SD_ttl,
    tb_ED_ttl,
    tb_sondeD,
};

constexpr TGenreBroche lastOf(TGenreBroche)
{
    return TGenreBroche::alim;
}

constexpr TTypeBrocheF lastOf(TTypeBrocheF)
{
    return TTypeBrocheF::neutre;
}

constexpr TTypeBrocheE lastOf(TTypeBrocheE)
{
    return TTypeBrocheE::eHorsSim;
}

constexpr TTypeBrocheT lastOf(TTypeBrocheT)
{
    return TTypeBrocheT::ttl;
}

constexpr TTypeBrocheP lastOf(TTypeBrocheP)
{
    return TTypeBrocheP::prPrioritaire;
}

/// A connection point of a symbol. `Pos` is the outer end of its line, where wires attach.
class TBroche : public TAvecPosition {
public:
    QString Num; ///< Any text, such as A1 or 13.
    QString Nom;
    TPoint PosNom;
    TPoint PosNum;
    TPolice PoliceNom;
    TPolice PoliceNum;
    TGenreBroche Genre = TGenreBroche::simpl;
    TSens Sens = TSens::haut; ///< The side by which it leaves the body.
    int Long = 0;
    TTypeBrocheF TypeF = TTypeBrocheF::entree;
    TTypeBrocheE TypeE = TTypeBrocheE::eNone;
    TTypeBrocheT TypeT = TTypeBrocheT::tNone;
    TTypeBrocheP TypeP = TTypeBrocheP::prNone;
    QString Noeud; ///< Given by a netlist export; not stored.

    bool operator==(const TBroche&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;
    /// Changes only `Sens`, by clockwise quarter turns.
    void TournerSurPlace(int quarterTurns);
    /// Moves the connection point toward the body.
    void Decaler(int distance);
    /// The end on the body stays where it is.
    void ChangerLongueur(int length);

    /// The end on the body.
    TPoint Extremite() const;
    TTaille CalculerTaille() const;
    bool isVertical() const { return Sens == TSens::haut || Sens == TSens::bas; }
    bool isHorizontal() const { return Sens == TSens::droite || Sens == TSens::gauche; }
    /// In line and pointing opposite ways, however far apart.
    bool FaceAFace(const TBroche& other) const;
    bool PointSur(TPoint point) const { return point == Pos; }
    /// Within half the snap step of the connection point or, with `SurTrait`, of the line.
    bool PointSur(TPoint point, double Accro, bool SurTrait) const;

    /// Put the name and the number back in their standard places.
    void ReplacerNom();
    void ReplacerNum();
    /// Turns both texts along the pin.
    void ForcerOrientationPolice();
    /// Copies both fonts.
    void AssignCarac(const TBroche& source);

    enum class Item { Nom = 1, PoliceNom, Num, PoliceNum, Genre, TypeF };
    void Permuter(Item item, TBroche& other);

    /// -1 when the number is not an integer.
    int NumI() const;
    bool NumValide() const;

    bool IsSortie() const { return TypeF == TTypeBrocheF::sortie; }
    bool IsSortieD() const { return IsSortie() && TypeE == TTypeBrocheE::digital; }
    bool IsSortieDCO() const { return IsSortie() && TypeE == TTypeBrocheE::digitalCO; }
    bool IsEntreeD() const
    {
        return TypeF == TTypeBrocheF::entree && TypeE == TTypeBrocheE::digital;
    }
    bool IsAnalogique() const { return TypeE == TTypeBrocheE::analogique; }
    bool IsSondeD() const { return TypeE == TTypeBrocheE::sondeD; }
    bool IsSansTypeE() const { return TypeE == TTypeBrocheE::eNone; }
    bool IsPrioritaire() const { return TypeP == TTypeBrocheP::prPrioritaire; }
    bool IsESSansTechnologie() const;
    bool isOfClass(TTypeBrocheN netlistClass) const;

    /// Every property, on one line.
    QString TexteInfo(bool withPositions) const;
    /// Short forms. 1: "3 ( A )"; 2: "Broche 3 ( A )"; 3: "3, A".
    QString TexteInfo(int code) const;

    static void fields(auto& line, auto& self)
    {
        line.shared(self.Num);
        line(self.Pos, self.PosNom, self.PosNum, self.PoliceNom, self.PoliceNum, self.Genre,
             self.Sens);
        line.shared(self.Nom);
        line(self.Long, self.TypeF, self.TypeE, self.TypeT, self.TypeP);
        line.reserved();
    }

private:
    TPoint towardBody(int distance) const;
};

using TListBro = std::vector<TBroche>;

QString TexteGenreBroche(TGenreBroche kind);
QString TexteTypeBrocheF(TTypeBrocheF direction);
QString TexteTechnologie(TTypeBrocheT technology);
QString TextePriorite(TTypeBrocheP priority);
/// `inverse` swaps left and right.
QString TextePositionCote(TSens side, bool inverse = false);

} // namespace quimbel
