#pragma once

#include "core/foundation/geometry/units.h"
#include "core/model/symbol/parts/pin.h"

#include <QStringList>

namespace quimbel {

class TSymbole;

// Each of these changes every pin.
void ChangerBrocheLongueur(TSymbole& symbol, int length);
void ChangerBrochePoliceNom(TSymbole& symbol, const TPolice& font);
void ChangerBrochePoliceNum(TSymbole& symbol, const TPolice& font);
void ChangerBrocheGenre(TSymbole& symbol, TGenreBroche kind);
void ChangerBrocheTypeT(TSymbole& symbol, TTypeBrocheT technology);
void ChangerBrocheTypeE(TSymbole& symbol, TTypeBrocheE simulationType);
void ChangerBrocheTypeF(TSymbole& symbol, TTypeBrocheF function);
void ModifierPoliceBrocheNom(TSymbole& symbol, const TBroche& model, bool AvecOrientation);
void ModifierPoliceBrocheNum(TSymbole& symbol, const TBroche& model, bool AvecOrientation);
void ReplacerNomBroche(TSymbole& symbol);
void ReplacerNumBroche(TSymbole& symbol);
void ForcerOrientationPolice(TSymbole& symbol);

/// The power pins, and the others.
int NombreBrocheAlim(const TSymbole& symbol);
int NombreBrocheNomAlim(const TSymbole& symbol);
/// The index of the pin of lowest whole number; 0 when none has one, -1 without pins.
int BrocheNumeroMin(const TSymbole& symbol);
void TrierBrocheParNumero(TSymbole& symbol);
/// The first number that two pins share.
std::optional<QString> NumeroBrocheEnDouble(const TSymbole& symbol);

struct T2Broche {
    const TBroche* B1;
    const TBroche* B2;
};

/// For each pin `B2`, the first pin `B1` that faces it: a pair comes once from each side.
std::vector<T2Broche> Chercher2BrFaceAFace(const TSymbole& symbol);

int NbBrocheNonAuPas(const TSymbole& symbol, double step);
/// The coarsest grid step on which all the pins lie. `IndexPasGrille` gives its index.
std::optional<double> AccrochageBroche(const TSymbole& symbol, TZoneUnite units);

/// Renumbers the pins for another gate. A gate that does not exist changes nothing.
void ChangerPorte(TSymbole& symbol, int gate);

/// Whether the pins and the pads of a footprint bear the same numbers; `report` says where not.
bool EmpreinteValide(const TSymbole& symbol, const std::vector<int>& padNumbers,
                     QStringList& report);

} // namespace quimbel
