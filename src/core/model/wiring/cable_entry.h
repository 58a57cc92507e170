#pragma once

#include "core/foundation/line_format/line_reader.h"
#include "core/foundation/style/font.h"
#include "core/model/object/folio_list.h"

#include <optional>

namespace quimbel {

class TFilBus;
class TSymbole;

/// A bus tap, five designs of input (E) and output (S) arrows, or a two-way arrow.
enum class TFormeEntreCable : std::uint8_t {
    fecBus,
    fecFlecheE1,
    fecFlecheS1,
    fecFlecheE2,
    fecFlecheS2,
    fecFlecheE3,
    fecFlecheS3,
    fecFlecheE4,
    fecFlecheS4,
    fecFlecheE5,
    fecFlecheS5,
    fecBidi,
};

/// Whose colour an entry takes: the options', its own, its conductor's or its cable's.
enum class TEntreCableColor : std::uint8_t { eccOption, eccImposee, eccDuFil, eccDuCable };

constexpr TFormeEntreCable lastOf(TFormeEntreCable)
{
    return TFormeEntreCable::fecBidi;
}

constexpr TEntreCableColor lastOf(TEntreCableColor)
{
    return TEntreCableColor::eccDuCable;
}

QString TexteCouleurEntreCable(TEntreCableColor mode);
QString TexteFormeEntreCable(TFormeEntreCable shape);

/// The step from one entry to the next in a row of them.
struct TRepeatEntreeCable {
    QString Fixe; ///< What comes before the number in the text.
    int IncX = 0;
    int IncY = 0;
    int IncV = 0; ///< Step of the number.
    int Ini = 0;  ///< Number of the last entry.
    int Ctr = 0;  ///< For the caller to count repetitions.
    TSens Sens = TSens::haut;
    int Taille = 0;
};

/// Where a conductor enters a cable or a bus. Entries with the same text are one potential.
class TEntreCable : public TAvecFolio {
public:
    int Taille = 200; ///< `setTaille` also places the text.
    TPoint A1;        ///< On a pin or the end of a conductor.
    TPoint A2;        ///< On the cable.
    QString Text;
    TSens Sens = TSens::haut;
    TFormeEntreCable Forme = TFormeEntreCable::fecBus;
    TEntreCableColor ECC = TEntreCableColor::eccOption;
    TColor Color;
    int Width = 20;
    TPoint PosTexte;
    TPolice Police;
    bool TextVisible = true;

    TEntreCable() = default;
    TEntreCable(TPoint start, TPoint end, int folio, QString text, int size = 200);

    /// Reads a line of any age. Old ones have no colour and take the options'.
    static TEntreCable read(LineReader& line, TColor optionColour);

    bool operator==(const TEntreCable&) const = default;

    void Agrandir(double Coef, bool Plus, TDirHV direction) override;
    bool DansRectangle(TPoint corner1, TPoint corner2) const override;
    void Deplacer(TPoint Dep) override;
    void Miroir2D(TPoint, bool) override {}
    void Tourner(TPoint Paxe, int Angle) override;
    TTaille CalculerTaille() const;
    void Centrer(const TTaille& frame);

    /// The entry follows sideways while its start slides along it.
    void DeplacerA1(TPoint Dep);
    /// The end slides along the entry.
    void DeplacerA2(TPoint Dep);

    void setTaille(int size);
    void DeterminerSens();
    void PositionnerTexte();
    /// Puts `A2` in line with `A1`, then aside for the slant of a bus tap.
    void Ajuster();
    TPoint PointCoude() const;
    /// `wire` and `bus` may be null.
    void DeterminerColor(TColor imposed, const TFilBus* wire, const TFilBus* bus,
                         TColor optionColour);

    bool IsBus() const { return Forme == TFormeEntreCable::fecBus; }
    bool IsBidirectionnelle() const { return Forme == TFormeEntreCable::fecBidi; }
    bool IsEntree() const { return !IsBidirectionnelle() && int(Forme) % 2 == 1; }
    bool IsSortie() const { return !IsBus() && int(Forme) % 2 == 0; }

    /// The step from this entry to `next`, when the two start a row.
    std::optional<TRepeatEntreeCable> Repeter(const TEntreCable& next) const;

    /// 1: place and text; 2: "Entrée de câble X1"; 3: looks.
    QString TexteInfo(const QString& folioText, int code) const;
    QString TexteInfo_MEF() const;

    static void fields(auto& line, auto& self)
    {
        line(self.A1, self.A2, self.Text, self.Sens, self.Folio, self.Taille);
        if constexpr (isReading<decltype(line)>) {
            if (line.remaining() < laterFieldCount)
                return self.convertOldSize();
        }
        line(self.Forme, self.ECC, self.Color, self.Width);
        line(self.PosTexte, self.Police, self.TextVisible);
        line.reserved();
    }

private:
    static constexpr int laterFieldCount = 12;

    void convertOldSize();
    /// The part of a move that goes the entry's way.
    TPoint alongAxis(TPoint move) const;
};

class TListEnC : public TListObjetAF<TEntreCable> {
public:
    /// The entries whose `A1` is at the point, such as a pin.
    Selection<const TEntreCable> startingAt(TPoint point, int folio) const;
    Selection<TEntreCable> startingAt(TPoint point, int folio);
    Selection<TEntreCable> ChercherEntreCabSurSymbole(const TSymbole& symbol);
    int NombreEntreCabDeMemeNom(const TEntreCable& entry) const;

    /// Every entry, or those that end on one cable line, takes the model's colour.
    void ModifierCouleur(const TEntreCable& model);
    void ModifierCouleur(const TEntreCable& model, const TFilBus& bus);
};

} // namespace quimbel
