#pragma once

#include "core/foundation/style/font.h"
#include "core/model/object/one_based_array.h"
#include "core/model/object/visible.h"
#include "core/model/symbol/terminal_name.h"
#include "core/model/terminal_strip/level_drawing.h"

#include <span>

namespace quimbel {

/// One deck of a terminal.
struct TEtageBorne {
    struct Label {
        QString Text;
        TPoint Pos;

        bool operator==(const Label&) const = default;
    };
    struct Origin {
        QString SymboleBorne; ///< Name of the terminal symbol that the level stands for.
        QString TextSurFil;

        bool operator==(const Origin&) const = default;
    };

    Label NumBorne; ///< The level's name, such as 12.2.
    Label PosBorne; ///< Where its symbol is in the schematic.
    TPoint A1;      ///< Where wires attach, above or on the left,
    TPoint A2;      ///< and below or on the right.
    TDessinBorne Dessin = TDessinBorne::dbAucun;
    Origin InfoGen;

    bool operator==(const TEtageBorne&) const = default;

    static void fields(auto& line, auto& self)
    {
        line(self.NumBorne.Text, self.NumBorne.Pos, self.PosBorne.Text, self.PosBorne.Pos);
        line(self.A1, self.A2, self.Dessin, self.InfoGen.SymboleBorne, self.InfoGen.TextSurFil);
        line.reserved();
    }
};

/// Moves the levels from `position` on up by `count`, to make `total` levels. Those that open are
/// copies of the one that stood there.
template <typename Level>
void openLevels(OneBasedArray<Level, maxTerminalLevel>& levels, int total, int position, int count)
{
    for (int level = total; level > position; --level)
        levels[level] = levels[std::max(level - count, position)];
}

/// Bits of `TBorne::EtagePresent`: which levels are present, then which are reserved.
enum TFlagEtagePresent {
    feEtage1 = 1,
    feEtage2 = 2,
    feEtage3 = 4,
    feEtage4 = 8,
    erEtage1 = 16,
    erEtage2 = 32,
    erEtage3 = 64,
    erEtage4 = 128,
};

/// A terminal of a strip, with up to four levels counted from 1.
class TBorne : public TAvecFolio {
public:
    struct Number {
        QString Text;
        bool Visible = false;
        TPolice Police;
        int Align = alignLeft;

        bool operator==(const Number&) const = default;
    };
    struct PositionLooks {
        bool Visible = false;
        TPolice Police;
        int Align = alignLeft;

        bool operator==(const PositionLooks&) const = default;
    };
    struct Place {
        int Bloc = 0; ///< From 1, once the strip is generated.

        bool operator==(const Place&) const = default;
    };

    Number Numero;
    PositionLooks Position;
    Place Situation;
    OneBasedArray<TEtageBorne, maxTerminalLevel> Etage; ///< Absent ones keep what they hold.
    int EtagePresent = 0;

    bool operator==(const TBorne&) const = default;

    int NbEtage() const;
    /// Drops the reservations. A count outside 1 to 4 is ignored.
    void SetNbEtage(int count);
    /// The present levels.
    std::span<TEtageBorne> levels();
    std::span<const TEtageBorne> levels() const;

    bool IsBorneSimple() const { return NbEtage() == 1; }
    bool IsBorneAEtage() const { return NbEtage() > 1; }
    bool IsEtagePresent(int level) const;
    bool IsEtageReserve(int level) const;
    void ReserverUnEtage(int level);
    /// A level that should carry the ones above it is only reserved.
    bool HasEtageAvecProbleme() const;

    bool AvecDessin(int level) const;
    /// Earth signs and crosses take the place of the level's name.
    bool AvecNumero(int level) const;

    QString NomEtage(int level, const QString& separator) const;
    void NommerUnEtage(int level);
    void NommerLesEtages();

    QString TexteInfo(int level) const;
    QString TexteInfo_TexteChamp21(int level) const;

    /// Whether wires drawn on a grid of that step can reach every level.
    bool LiaisonAuPas(double step) const;

    /// Nothing happens when that would make more than four.
    void InsererDesEtages(int position, int count);
    void AjouterDesEtages(int count);
    /// The only level of a terminal is emptied, and stays.
    void SupprimerUnEtage(int level);
    void PermuterEtage(int level1, int level2);
    void Permuter1EtageEntreBorne(TBorne& other, int level);
    void Permuter2EtageEntreBorne(TBorne& other, int level, int otherLevel);
    /// Exchanges the numbers too, but not the level counts.
    void PermuterEtagesEntreBorne(TBorne& other);

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    /// Terminals are selected with their strip, never alone.
    bool DansRectangle(TPoint, TPoint) const override { return false; }
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint Paxe, bool Hori) override;
    void Tourner(TPoint Paxe, int Angle) override;
};

} // namespace quimbel
