/*
 * Changes, counts, sorts and checks the pins of a symbol, all held in its list LBr. The bulk
 * changes share two helpers that write one member of every pin. The position of a pin in LBr
 * matters to callers, since BrocheNumeroMin returns an index and Chercher2BrFaceAFace returns
 * pointers into it. ChangerPorte also uses the gate tables in LPo to carry the pin numbers from
 * the active gate to another.
 */
#include "core/model/symbol/operations/pins.h"

#include "core/foundation/geometry/grid.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/symbol/parts/pin_list.h"
#include "core/model/symbol/symbol.h"

#include <algorithm>

namespace quimbel {

namespace {

// The member pointer picks the field to write. The value is taken by copy, so it may come from one
// of the pins being changed.
template <typename Value>
void setOnEveryPin(TSymbole& symbol, Value TBroche::*member, Value value)
{
    for (TBroche& pin : symbol.LBr)
        pin.*member = value;
}

void setPinFonts(TSymbole& symbol, TPolice TBroche::*member, TPolice font, bool withAngle)
{
    for (TBroche& pin : symbol.LBr) {
        // `font` is a local copy, so its angle can be replaced for each pin: every pin then takes
        // the model's font but keeps its own angle.
        if (!withAngle)
            font.Angle = (pin.*member).Angle;
        pin.*member = font;
    }
}

} // namespace

void ChangerBrocheLongueur(TSymbole& symbol, int length)
{
    for (TBroche& pin : symbol.LBr)
        pin.ChangerLongueur(length);
}

void ChangerBrochePoliceNom(TSymbole& symbol, const TPolice& font)
{
    setOnEveryPin(symbol, &TBroche::PoliceNom, font);
}

void ChangerBrochePoliceNum(TSymbole& symbol, const TPolice& font)
{
    setOnEveryPin(symbol, &TBroche::PoliceNum, font);
}

void ChangerBrocheGenre(TSymbole& symbol, TGenreBroche kind)
{
    setOnEveryPin(symbol, &TBroche::Genre, kind);
}

void ChangerBrocheTypeT(TSymbole& symbol, TTypeBrocheT technology)
{
    setOnEveryPin(symbol, &TBroche::TypeT, technology);
}

void ChangerBrocheTypeE(TSymbole& symbol, TTypeBrocheE simulationType)
{
    setOnEveryPin(symbol, &TBroche::TypeE, simulationType);
}

void ChangerBrocheTypeF(TSymbole& symbol, TTypeBrocheF function)
{
    setOnEveryPin(symbol, &TBroche::TypeF, function);
}

void ModifierPoliceBrocheNom(TSymbole& symbol, const TBroche& model, bool AvecOrientation)
{
    setPinFonts(symbol, &TBroche::PoliceNom, model.PoliceNom, AvecOrientation);
}

void ModifierPoliceBrocheNum(TSymbole& symbol, const TBroche& model, bool AvecOrientation)
{
    setPinFonts(symbol, &TBroche::PoliceNum, model.PoliceNum, AvecOrientation);
}

void ReplacerNomBroche(TSymbole& symbol)
{
    std::ranges::for_each(symbol.LBr, &TBroche::ReplacerNom);
}

void ReplacerNumBroche(TSymbole& symbol)
{
    std::ranges::for_each(symbol.LBr, &TBroche::ReplacerNum);
}

void ForcerOrientationPolice(TSymbole& symbol)
{
    std::ranges::for_each(symbol.LBr, &TBroche::ForcerOrientationPolice);
}

int NombreBrocheAlim(const TSymbole& symbol)
{
    return int(std::ranges::count(symbol.LBr, TGenreBroche::alim, &TBroche::Genre));
}

int NombreBrocheNomAlim(const TSymbole& symbol)
{
    return int(symbol.LBr.size()) - NombreBrocheAlim(symbol);
}

int BrocheNumeroMin(const TSymbole& symbol)
{
    if (!symbol.HasBroche())
        return -1;
    // Whole numbers get a key that starts with 0 and so come before all others. Pins "A", "7" and
    // "3" give (1,0), (0,7) and (0,3), hence index 2. Equal keys give the first pin, which is why
    // the answer is 0 when no pin has a whole number.
    const auto wholeNumbersFirst = [](const TBroche& pin) {
        return EstEntier(pin.Num) ? std::pair(0, pin.NumI()) : std::pair(1, 0);
    };
    return int(std::ranges::min_element(symbol.LBr, {}, wholeNumbersFirst) - symbol.LBr.begin());
}

void TrierBrocheParNumero(TSymbole& symbol)
{
    // Pins of equal number keep their order. Indices and pointers into LBr taken before the sort
    // may designate other pins after it.
    std::ranges::stable_sort(symbol.LBr, {}, &TBroche::NumI);
}

std::optional<QString> NumeroBrocheEnDouble(const TSymbole& symbol)
{
    for (const TBroche& pin : symbol.LBr) {
        // Pins without a number are skipped, otherwise two of them would count as a shared number.
        if (!pin.Num.isEmpty() && NumeroEnDouble(symbol.LBr, pin))
            return pin.Num;
    }
    return {};
}

std::vector<T2Broche> Chercher2BrFaceAFace(const TSymbole& symbol)
{
    // The pairs point into the symbol's own list, so they must not outlive the symbol or a change
    // of LBr. If pins A and B face each other, the result holds (B, A) and then (A, B); a pin that
    // faces none adds nothing.
    std::vector<T2Broche> pairs;
    for (const TBroche& pin : symbol.LBr) {
        const auto facing = std::ranges::find_if(
            symbol.LBr, [&](const TBroche& other) { return other.FaceAFace(pin); });
        if (facing != symbol.LBr.end())
            pairs.push_back({&*facing, &pin});
    }
    return pairs;
}

int NbBrocheNonAuPas(const TSymbole& symbol, double step)
{
    return int(std::ranges::count_if(
        symbol.LBr, [step](const TBroche& pin) { return !PointAuPas(pin.Pos, step); }));
}

std::optional<double> AccrochageBroche(const TSymbole& symbol, TZoneUnite units)
{
    // The first step that fits is returned, so the answer is the coarsest only because snapStepsOf
    // lists coarse steps first. Without pins, the first step fits at once.
    for (const double step : snapStepsOf(units)) {
        if (NbBrocheNonAuPas(symbol, step) == 0)
            return step;
    }
    return {};
}

void ChangerPorte(TSymbole& symbol, int gate)
{
    // Both gates are checked because both index LPo below; the stored active gate can be out of
    // range as well.
    const auto exists = [&](int index) { return index >= 0 && index < int(symbol.LPo.size()); };
    const int active = symbol.Divers.PorteActive;
    if (!exists(gate) || !exists(active))
        return;

    // Two gates may use the same numbers in another order, so each pin is renumbered only once.
    std::vector<TBroche*> pending;
    for (TBroche& pin : symbol.LBr)
        pending.push_back(&pin);
    for (int slot = 0; slot < TPorte::slotCount; ++slot) {
        // Say the active gate has pins 1, 2 and the new one 2, 1. Slot 0 turns pin 1 into 2 and
        // takes it off the pending list, so slot 1 finds the original pin 2 and turns it into 1.
        // Without the removal, slot 1 could find the pin just renumbered.
        const int number = symbol.LPo[active].Table[slot];
        const auto pin = std::ranges::find(pending, QString::number(number), &TBroche::Num);
        // A slot unused by the active gate is skipped, and pins that appear in none of its slots
        // keep their number.
        if (number != TPorte::noPin && pin != pending.end()) {
            (*pin)->Num = QString::number(symbol.LPo[gate].Table[slot]);
            pending.erase(pin);
        }
    }
    // The pins now bear the numbers of this gate, and the next change looks them up in its table.
    symbol.Divers.PorteActive = gate;
}

bool EmpreinteValide(const TSymbole& symbol, const std::vector<int>& padNumbers,
                     QStringList& report)
{
    report.clear();
    for (const TBroche& pin : symbol.LBr) {
        // The check runs both ways: first pins without a pad, as warnings, then pads without a
        // pin, as information. Either kind makes the result false. Pins 1, 2 against pads 1, 3
        // give one line for pin 2 and one for pad 3.
        if (std::ranges::count(padNumbers, pin.NumI()) == 0) {
            report << tr("Avertissement: Broche n° %1.").arg(pin.Num) +
                          tr("Cette broche n'a pas de pastille de même numéro");
        }
    }
    for (const int number : padNumbers) {
        if (!symbol.BrocheExiste(QString::number(number))) {
            report << tr("Information: Pastille %1.").arg(number) +
                          tr("Cette pastille n'a pas de broche de même numéro");
        }
    }
    return report.isEmpty();
}

} // namespace quimbel
