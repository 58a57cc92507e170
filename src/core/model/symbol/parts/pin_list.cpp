/*
 * Sorts, searches, counts and edits a caller's list of pins, and works out the step from one pin
 * to the next for repetition. The list functions keep no state and mostly hand a pin's field or
 * test to a standard algorithm. The pointers they return lead into the caller's vector, so adding,
 * removing or sorting pins afterwards can leave them dangling or on another pin.
 */
#include "core/model/symbol/parts/pin_list.h"

#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"

#include <algorithm>

namespace quimbel {

namespace {

int pinX(const TBroche& pin)
{
    return pin.Pos.X;
}

int pinY(const TBroche& pin)
{
    return pin.Pos.Y;
}

} // namespace

void TrierSelonOrdre(TListBro& pins, int code)
{
    if (code != 1 && code != 2)
        return;
    // Pins that compare equal keep their order: the test is strict, and the sort is stable.
    const auto before = [](const QString& a, const QString& b) {
        return ComparerEntierOuTexte(a, b) < 0;
    };
    std::ranges::stable_sort(pins, before, code == 1 ? &TBroche::Num : &TBroche::Nom);
}

void ClasserDeGaucheADroite(TListBro& pins)
{
    std::ranges::stable_sort(pins, {}, pinX);
}

void ClasserDeBasEnHaut(TListBro& pins)
{
    std::ranges::stable_sort(pins, {}, pinY);
}

const TBroche* LaPlusAGauche(const TListBro& pins)
{
    return pins.empty() ? nullptr : &*std::ranges::min_element(pins, {}, pinX);
}

const TBroche* LaPlusBasse(const TListBro& pins)
{
    return pins.empty() ? nullptr : &*std::ranges::min_element(pins, {}, pinY);
}

TBroche* ChangerBrocheNumero(TListBro& pins, const QString& oldNumber, const QString& newNumber)
{
    const auto pin = std::ranges::find(pins, oldNumber, &TBroche::Num);
    if (pin == pins.end())
        return nullptr;
    pin->Num = newNumber;
    return &*pin;
}

// `pin` must be an element of `pins`, not a copy: it is told apart by its address, so a copy would
// find its own original as a duplicate.
bool NumeroEnDouble(const TListBro& pins, const TBroche& pin)
{
    return std::ranges::any_of(
        pins, [&](const TBroche& other) { return &other != &pin && other.Num == pin.Num; });
}

bool HasBrocheLongueurNulle(const TListBro& pins)
{
    return std::ranges::count(pins, 0, &TBroche::Long) > 0;
}

bool TouteMemeSens(const TListBro& pins)
{
    // An empty list gives true, and `pins[0]` is then never read.
    return std::ranges::all_of(pins, [&](const TBroche& pin) { return pin.Sens == pins[0].Sens; });
}

void AffecterNoeud(TListBro& pins, const QString& node)
{
    for (TBroche& pin : pins)
        pin.Noeud = node;
}

void ModifierNoeud(TListBro& pins, TTypeBrocheN netlistClass, const QString& node)
{
    for (TBroche& pin : pins) {
        if (pin.isOfClass(netlistClass))
            pin.Noeud = node;
    }
}

void ModifierSondeD(TListBro& pins)
{
    for (TBroche& pin : pins)
        pin.TypeE = TTypeBrocheE::sondeD;
}

int CompterSortie(const TListBro& pins, TTypeBrocheN netlistClass)
{
    return int(std::ranges::count_if(
        pins, [&](const TBroche& pin) { return pin.isOfClass(netlistClass); }));
}

int NbSortie(const TListBro& pins)
{
    return int(std::ranges::count_if(pins, &TBroche::IsSortie));
}

int NbESSansTechnologie(const TListBro& pins)
{
    return int(std::ranges::count_if(pins, &TBroche::IsESSansTechnologie));
}

int NbSansTypeE(const TListBro& pins)
{
    return int(std::ranges::count_if(pins, &TBroche::IsSansTypeE));
}

std::optional<TRepeatBr> Repeter(const TBroche& previous, const TBroche& next)
{
    const TPoint move = next.Pos - previous.Pos;
    if (next.Sens != previous.Sens || next.Long != previous.Long)
        return {};
    // Repeated pins stand side by side, across their own direction: two that leave to the right
    // must share X, and may differ in Y.
    if ((next.isHorizontal() && move.X != 0) || (next.isVertical() && move.Y != 0))
        return {};

    const auto series = [](const QString& from, const QString& to) -> std::optional<TRepeatBrN> {
        const auto first = SeparerPrefixeNombre(from);
        const auto second = SeparerPrefixeNombre(to);
        if (!first || !second || first->text != second->text)
            return {};
        // Counts on from the second pin: A1 then A3 give `Ini` 3 and `Inc` 2.
        return TRepeatBrN{second->text, second->number, checkedSub(second->number, first->number)};
    };
    // The number must count, whereas a name may fail to: it is then kept whole from `next`, with
    // `Ctr` at -1.
    const auto numbers = series(previous.Num, next.Num);
    if (!numbers)
        return {};
    return TRepeatBr{.Sens = next.Sens,
                     .Long = next.Long,
                     .IncX = move.X,
                     .IncY = move.Y,
                     .Nom = series(previous.Nom, next.Nom).value_or(TRepeatBrN{next.Nom, 0, 0, -1}),
                     .Num = *numbers};
}

} // namespace quimbel
