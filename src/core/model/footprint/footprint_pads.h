#pragma once

#include "core/model/footprint/pad.h"

// Searches among the pads of a footprint, and changes to many of them. A search gives the first
// match, or null.

namespace quimbel {

class TComposant;

const TPastille* PastilleExiste(const TComposant& footprint, int number);
const TPastille* PastilleAuPoint(const TComposant& footprint, TPoint point);
/// The nearest, within a twentieth of an inch.
const TPastille* PastilleProche(const TComposant& footprint, TPoint point);
const TPastille* PointProche(const TComposant& footprint, TPoint point, int trackWidth, TFace face);
int NbPastilleSurFace(const TComposant& footprint, TFace face);
int PbGerberMacro(const TComposant& footprint, TFace face);

/// `number` receives that of the first pad whose hole does not fit.
bool PastilleDimValide(const TComposant& footprint, int* number = nullptr);
std::optional<int> PastilleMemeNumero(const TComposant& footprint);
std::optional<std::pair<int, int>> PastilleMemePosition(const TComposant& footprint);
/// One pad in a closed outline of four segments.
bool IsPastilleUser(const TComposant& footprint);

void AffecterNumeroReseau(TComposant& footprint, int net);
void SupprimerPastilleNonCMS(TComposant& footprint);
void ModifierFace(TComposant& footprint, TSetFace faces);
/// Only the surface-mounted pads change sides.
void ForcerFace(TComposant& footprint, TFace face);
void InverserFace(TComposant& footprint);

enum class TSetPastille { spUne, spToute, spInt };

/// The pad numbered `Min`, all pads, or those from `Min` to `Max`.
struct PadChoice {
    TSetPastille kind = TSetPastille::spToute;
    int Min = 0;
    int Max = 0;

    /// A range beyond 255 is an Error.
    bool takes(const TPastille& pad) const;
};

void ModifierPastilleForme(TComposant& footprint, const TPastille& model, PadChoice choice);
void ModifierPastilleGerber(TComposant& footprint, const TPastille& model, PadChoice choice);
void ModifierPastilleMetal(TComposant& footprint, const TPastille& model, PadChoice choice);
void ModifierPastilleFace(TComposant& footprint, const TPastille& model, PadChoice choice,
                          bool removeHoles);

struct PadSizes {
    bool copperSide = false;
    bool componentSide = false;
    bool hole = false;
};

/// The chosen sizes become `size`; with `only`, just those that are like it.
void ModifierPastilleForme(TComposant& footprint, PadSizes sizes, const TDimPastille& size,
                           const std::optional<TDimPastille>& only = {});
void ModifierPastilleTaille(TComposant& footprint, const TOptionModifPastille& option);
void ModifierPastilleFormeExcentre(TComposant& footprint);
void ModifierDimTP(TComposant& footprint, const TDimPastille& hole);
void ModifierDimTP(TComposant& footprint, int diameter);

} // namespace quimbel
