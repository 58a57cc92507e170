#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/font.h"
#include "core/foundation/style/line_style.h"
#include "core/model/object/folio_list.h"

namespace quimbel {

/// "TA" (tenant, aboutissant) references also name the device at the far end of the net.
enum class TTypeRenvoiFolio : std::uint8_t { trfStandard, trfTA_SansCadre, trfTA_AvecCadre };

constexpr TTypeRenvoiFolio lastOf(TTypeRenvoiFolio)
{
    return TTypeRenvoiFolio::trfTA_AvecCadre;
}

QString TexteTypeRenvoiFolio(TTypeRenvoiFolio type, bool inFull);

/// The name of the device shown by one side of a reference, and its frame.
struct ReferenceDevice {
    struct Name {
        QString Valeur;
        bool IsAuto = false; ///< Found by following the net.

        bool operator==(const Name&) const = default;
    };

    struct Frame {
        TPoint Dim = {1200, 400};
        bool IsAuto = true;

        bool operator==(const Frame&) const = default;
    };

    Name Text;
    Frame Cadre;

    bool operator==(const ReferenceDevice&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.Text.Valeur, self.Text.IsAuto, self.Cadre.Dim, self.Cadre.IsAuto);
    }
};

/// One side of a folio reference. Its folio is `TRenvoiFolio::folioOf(side)`.
struct T1RenvoiFolio {
    TPoint Pos;
    bool IsAuto = false; ///< `Text` follows the position of the other side.
    QString Text;
    TSens Sens = TSens::haut;
    int Width = 0;
    ReferenceDevice TA;

    bool operator==(const T1RenvoiFolio&) const = default;
};

/// Carries a conductor over to another folio: side 1 is the start, side 2 the arrival.
class TRenvoiFolio : public TAvecFolio {
public:
    /// Indexed by 1 and 2.
    struct Sides {
        T1RenvoiFolio start;
        T1RenvoiFolio arrival;

        T1RenvoiFolio& operator[](int side) { return side == 2 ? arrival : start; }
        const T1RenvoiFolio& operator[](int side) const { return side == 2 ? arrival : start; }
        bool operator==(const Sides&) const = default;
    };

    struct Line {
        TColor ColorT;
        TStyloStyle StyleL = TStyloStyle::pSolid;

        bool operator==(const Line&) const = default;
    };

    int Folio2 = 0; ///< Of side 2; `Folio` is that of side 1.
    Sides R;
    TPolice Police;
    TTypeRenvoiFolio TypeRF = TTypeRenvoiFolio::trfStandard;
    Line Trait;

    // The state of the gesture in hand: neither saved nor compared.
    int RActif = 1;     ///< The side that is measured, scaled, mirrored and turned.
    bool DepR1 = false; ///< Side 1 follows `Deplacer`.
    bool DepR2 = false;

    bool operator==(const TRenvoiFolio& other) const;

    int folioOf(int side) const { return side == 2 ? Folio2 : Folio; }
    int& folioOf(int side) { return side == 2 ? Folio2 : Folio; }
    int secondFolio() const override { return Folio2; }
    void remapFolios(const FolioMap& map) override;
    void visitFonts(const FontVisitor& visit) override;

    const T1RenvoiFolio& GetRActif() const { return R[RActif]; }
    int RNonActif() const { return RActif == 1 ? 2 : 1; }

    void AutoriserDeplacer(bool allowed) { DepR1 = DepR2 = allowed; }
    /// Lets the sides that lie on the folio, and only those, move; the first becomes active.
    void grabSidesOn(int folio);
    /// The same for those within a rectangle of the folio. False when there is none.
    bool grabSidesIn(int folio, TPoint corner1, TPoint corner2);

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint corner1, TPoint corner2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;
    TTaille CalculerTaille() const { return CalculerTaille(RActif); }
    TTaille CalculerTaille(int side) const;

    bool IsTypeStandard() const { return TypeRF == TTypeRenvoiFolio::trfStandard; }
    bool IsTypeTA() const { return !IsTypeStandard(); }
    bool IsTypeTA_Actualisable() const;
    /// `colour` is the one that the options give to that type.
    void ForcerTypeEnStd(TColor colour);
    void ForcerTypeEnTA(TColor colour);
    void ForcerTypeTATextAuto();
    void Assign_TA(const TRenvoiFolio& source);

    /// Puts that side a short way in front of the other.
    void MettreEnFace(int side);
    TOrientationHV OrientationDesFilsVoisins(int side) const;

    /// 0: everything; 1: both texts; 11, 12: one side; 20: the devices; 21, 22: one side's texts.
    QString TexteInfo(const QString& folioText1, const QString& folioText2, int code) const;

    static void fields(auto& line, auto& self)
    {
        auto& [start, arrival] = self.R;
        line(self.Folio, self.Folio2, start.Pos, arrival.Pos, start.IsAuto, arrival.IsAuto);
        line(start.Sens, arrival.Sens, start.Text, arrival.Text, start.Width, arrival.Width);
        line(self.Police);
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < laterFieldCount)
                return self.takeOldDefaults();
        }
        line(self.TypeRF, self.Trait.ColorT, self.Trait.StyleL, start.TA, arrival.TA);
        line.reserved();
    }

private:
    static constexpr int laterFieldCount = 13;

    void takeOldDefaults();
};

class TListRen : public TListObjetAF<TRenvoiFolio> {
public:
    /// The references whose given side lies on the folio.
    Selection<TRenvoiFolio> FiltrerSelonFolio(int folio, int side);
    int NbRenvoiSurFolio(int folio, int side) const;
    int NbRenvoiFolioTypeTA() const;

    void AjouterIncrementFolio(int increment);
    void AutoriserDeplacer(bool allowed);
    /// By the folio of side 1, then of side 2.
    void sortByFolios();

    /// Indexing puts a rank in front of the texts of the standard references and freezes them.
    /// The schematic refreshes the texts between the two steps; the second writes to the journal.
    void IndexerEtTexteLibre_Preparer();
    void IndexerEtTexteLibre_Realiser();
};

} // namespace quimbel
