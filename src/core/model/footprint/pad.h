#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/model/symbol/parts/pin.h"

namespace quimbel {

/// The solder side, the component side, the placement layer, both copper sides, mixed, none.
enum class TFace : std::uint8_t { fCu, fCo, fIm, fCuCo, fMixte, fNone };

struct TSetFace {
    int bits = 0;

    constexpr TSetFace() = default;
    constexpr TSetFace(std::initializer_list<TFace> faces)
    {
        for (const TFace face : faces)
            bits |= 1 << int(face);
    }

    bool operator==(const TSetFace&) const = default;
    constexpr bool contains(TFace face) const { return bits & 1 << int(face); }

    static void fields(auto& line, auto& self) { line(self.bits); }
};

/// The eccentric shapes (Exc) are plain (Re) or rounded (Ra) rectangles, off centre to the left,
/// the right, the bottom or the top.
enum class TForme : std::uint8_t {
    fRonde,
    fRect,
    fRectA,
    fCarre,
    fEli,
    fHexa,
    fOcto,
    fExcReG,
    fExcReD,
    fExcReB,
    fExcReH,
    fExcRaG,
    fExcRaD,
    fExcRaB,
    fExcRaH,
    fFreinT1,
    fFreinT2,
    FIgnore,
};
enum class TStateRoutage : std::uint8_t { srNone, srFait };
/// The thermal relief.
enum class TPGerber : std::uint8_t { gNone, gFreinT1, gFreinT2, gNoyee };
/// The thickness of the plating.
enum class TAMetal : std::uint8_t { mNone, m30_48, m35_56 };

constexpr TFace lastOf(TFace)
{
    return TFace::fNone;
}

constexpr TForme lastOf(TForme)
{
    return TForme::FIgnore;
}

constexpr TStateRoutage lastOf(TStateRoutage)
{
    return TStateRoutage::srFait;
}

constexpr TPGerber lastOf(TPGerber)
{
    return TPGerber::gNoyee;
}

constexpr TAMetal lastOf(TAMetal)
{
    return TAMetal::m35_56;
}

struct TDimPastille {
    int L = 0;
    int H = 0;
    TForme Forme = TForme::fRonde;

    bool operator==(const TDimPastille&) const = default;

    /// Its height follows its width.
    bool isEqualSided() const;
    int height() const { return isEqualSided() ? L : H; }
    bool isEccentric() const { return Forme >= TForme::fExcReG && Forme <= TForme::fExcRaH; }
    bool isEccentricRectangle() const { return isEccentric() && Forme <= TForme::fExcReH; }

    static void fields(auto& line, auto& self) { line(self.L, self.H, self.Forme); }
};

struct TOptionModifPastille {
    bool Augmenter = true;
    std::array<bool, 2> Exclure{}; ///< The first leaves vias alone.
    bool ForcerDTPZero = false;
    int AValeur = 0;
};

/// What a view of a board shows.
struct TCVis {
    struct TRecordChamp {
        bool Maitre = true;
        std::array<bool, 4> shown{};
    };

    TSetFace Face;
    bool ContourCu = false;
    bool ContourCo = false;
    bool Past = false;
    TRecordChamp Champ;
};

struct TRepeatPa;

/// One copper land of a footprint. `Pos` is its centre.
class TPastille : public TAvecPosition {
public:
    struct TPAutre {
        TAMetal Metal = TAMetal::mNone;
        int Largeur = 0; ///< Written, never read back.

        bool operator==(const TPAutre&) const = default;
    };

    int Numero = 1;
    int Reseau = 0;
    TStateRoutage StateR = TStateRoutage::srNone;
    QString Nom;
    TGenreBroche Genre = TGenreBroche::simpl;
    TSetFace Face{TFace::fCu, TFace::fCo};
    bool FaceIdem = true; ///< Both sides take `DimCu`.
    TDimPastille DimCu;
    TDimPastille DimCo;
    TDimPastille DimTP; ///< The hole.
    TPGerber Gerber = TPGerber::gNone;
    int DGerber = 0;
    TPAutre Autre;

    bool operator==(const TPastille&) const = default;

    /// Its sizes make a quarter turn, whatever the angle.
    void Tourner(TPoint Paxe, int Angle) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    /// The board is turned over; the footprint changes the faces.
    void Miroir3D(TPoint Paxe, bool Hori);
    void InverserFace();

    void AssignForme(const TPastille& source);
    void AssignGerber(const TPastille& source);
    void AssignMetal(const TPastille& source) { Autre.Metal = source.Autre.Metal; }
    void DefinirCommeStrap(int diameter, int hole);
    void DefinirCommeTrouPos(int hole);
    TRepeatPa Repeter(const TPastille& next) const;

    void SynchroniserDimension();
    void ModifierTaille(const TOptionModifPastille& option);
    void ModifierTailleTP(int change);
    /// To squares, of the smaller or the larger side; to squares or rectangles; to sharp corners.
    void ModifierFormeC(bool smaller);
    void ModifierFormeCR();
    void ModifierFormeRA();
    void DimTP_Cu_Egal_Co() { DimCu = DimCo; }
    void DimTP_Co_Egal_Cu() { DimCo = DimCu; }
    /// Cuts eccentric rectangles in two centred ones, and gives the pads to add.
    std::vector<TPastille> ModifierExcentre();

    bool IsSurFace(TFace face) const { return Face.contains(face); }
    bool IsNormal() const { return IsSurFace(TFace::fCu) && IsSurFace(TFace::fCo); }
    bool IsCMSCu() const { return Face == TSetFace{TFace::fCu}; }
    bool IsCMSCo() const { return Face == TSetFace{TFace::fCo}; }
    bool IsCMS() const { return IsCMSCu() || IsCMSCo(); }
    bool TrouAPercer() const { return !IsCMS(); }
    bool IsVisible(const TCVis& view) const { return view.Past && (view.Face.bits & Face.bits); }
    bool IsMetal() const { return Autre.Metal != TAMetal::mNone; }
    TFace FaceDessin() const;

    const TDimPastille& DimFace(TFace face) const;
    const TDimPastille& DimFace() const { return IsCMSCo() && !FaceIdem ? DimCo : DimCu; }
    int DimXMax(TFace face) const { return DimFace(face).L; }
    int DimYMax(TFace face) const { return DimFace(face).height(); }
    /// The hole fits the copper.
    bool DimValide() const;
    bool DimTPValide() const { return DimTP.L > 0 && DimTP.height() > 0; }
    bool PointProche(TPoint point, int trackWidth, TFace face) const;
    /// Its shape and its hole need more than a Gerber aperture.
    bool PbGerberMacro(TFace face) const;

    static void fields(auto& line, auto& self)
    {
        line(self.Pos, self.Numero, self.Reseau, self.StateR, self.Nom, self.Genre, self.Face,
             self.FaceIdem, self.DimCu, self.DimCo, self.DimTP, self.Gerber, self.Autre.Metal);
        line.writeOnly(self.Autre.Largeur);
        line(self.DGerber);
        line.reserved();
    }

private:
    TPastille splitEccentric(TDimPastille& side);
};

/// The step from one pad to the next of a row.
struct TRepeatPa {
    TPastille last;
    int Inc = 0; ///< Of the number.
    TPoint offset;
};

using TListPas = std::vector<TPastille>;

/// Null when there is no pad but `except`.
const TPastille* LaPlusProche(const TListPas& pads, TPoint point,
                              const TPastille* except = nullptr);
/// At least 0.
int NumeroMax(const TListPas& pads);
/// The largest integer for an empty list.
int NumeroMin(const TListPas& pads);

} // namespace quimbel
