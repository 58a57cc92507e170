/*
 * Replaces a placed symbol by a newly read drawing while keeping what ties it to its folio and to
 * other symbols. The drawing is scaled if asked, moved into place, given the kept data, and only
 * then moved over the old symbol.
 */
#include "cabinet_editor/dialogs/symbol/symbol_reload.h"

#include "core/model/symbol/symbol.h"

namespace quimbel::mokran {

namespace {

constexpr int keptFields = 4;

void adjustSize(TSymbole& drawing, int former, int sizeAtLend)
{
    const int read = drawing.Divers.Taille;
    const int reference = sizeAtLend == TDivers::defaultSize ? former : sizeAtLend;
    // Sizes of zero or below are left unscaled, which also rules out a division by zero.
    if (read == former || reference <= 0 || read <= 0 || reference == read)
        return;
    // The factor is reference / read either way; Agrandir takes it as a coefficient below 1.
    const bool smaller = reference < read;
    // Reference 50 for a size read of 100 shrinks by 0.5. Reference 200 for 100 also passes 0.5,
    // but as an enlargement, so it doubles.
    drawing.Agrandir(smaller ? double(reference) / read : double(read) / reference, smaller,
                     TDirHV::dirHV);
}

} // namespace

void RelireSymboleArmoire(TSymbole& placed, TSymbole drawing, bool adjust, int sizeAtLend)
{
    // Must come before `Divers` is copied below, which overwrites the size read from the file.
    if (adjust)
        adjustSize(drawing, placed.Divers.Taille, sizeAtLend);
    drawing.Positionner(placed.Origine);
    drawing.setFolio(placed.Folio);
    for (int number = 1; number <= keptFields; ++number)
        drawing.Champ[number] = placed.Champ[number];
    drawing.Divers = placed.Divers;
    drawing.ChaineSorvig = placed.ChaineSorvig;
    drawing.RefCroise = placed.RefCroise;
    drawing.RefConstr = placed.RefConstr;
    // Its slaves point into these entries.
    if (placed.IsMaitre())
        drawing.LRe = placed.LRe;
    placed = std::move(drawing);
}

} // namespace quimbel::mokran
