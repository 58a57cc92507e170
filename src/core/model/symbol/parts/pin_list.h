#pragma once

#include "core/model/symbol/parts/pin.h"

namespace quimbel {

/// 1 by number, 2 by name, in natural order. Any other code keeps the order.
void TrierSelonOrdre(TListBro& pins, int code);
/// Stable, by increasing X, or by increasing Y.
void ClasserDeGaucheADroite(TListBro& pins);
void ClasserDeBasEnHaut(TListBro& pins);
/// The first pin of smallest X, or of smallest Y; null without pins.
const TBroche* LaPlusAGauche(const TListBro& pins);
const TBroche* LaPlusBasse(const TListBro& pins);

/// Renumbers the first pin that has the old number, and gives it; else null.
TBroche* ChangerBrocheNumero(TListBro& pins, const QString& oldNumber, const QString& newNumber);
/// Whether another pin of the list has its number.
bool NumeroEnDouble(const TListBro& pins, const TBroche& pin);
bool HasBrocheLongueurNulle(const TListBro& pins);
bool TouteMemeSens(const TListBro& pins);

void AffecterNoeud(TListBro& pins, const QString& node);
void ModifierNoeud(TListBro& pins, TTypeBrocheN netlistClass, const QString& node);
void ModifierSondeD(TListBro& pins);

/// The pins of one class. A pin may be of several.
int CompterSortie(const TListBro& pins, TTypeBrocheN netlistClass);
int NbSortie(const TListBro& pins);
int NbESSansTechnologie(const TListBro& pins);
int NbSansTypeE(const TListBro& pins);

/// A text that counts from one repeated pin to the next.
struct TRepeatBrN {
    QString Fixe; ///< What stands before the counter.
    int Ini = 0;
    int Inc = 0;
    int Ctr = 0; ///< -1 for a name that does not count.

    bool operator==(const TRepeatBrN&) const = default;
};

/// The step between two pins, which the symbol editor repeats.
struct TRepeatBr {
    TSens Sens = TSens::haut;
    int Long = 0;
    int IncX = 0;
    int IncY = 0;
    TRepeatBrN Nom;
    TRepeatBrN Num;
};

/// The step, when `next` is like `previous`, beside it, and numbered in the same series.
std::optional<TRepeatBr> Repeter(const TBroche& previous, const TBroche& next);

} // namespace quimbel
