/*
 * Swaps the drawing of a placed symbol by working on the new one: scales it, moves it to the old
 * place, copies over what the placed symbol keeps, then moves the result into `placed`. Scaling
 * comes before the fields and `Divers` are copied, so the kept values are not scaled too.
 */
#include "core/model/symbol/operations/redrawing.h"

#include "core/model/symbol/symbol.h"

namespace quimbel {

namespace {

TChamp redrawnField(TChamp kept, const TChamp& drawn, RedrawnFields taken)
{
    // Chosen before the font is replaced, since the angle is part of `Police` but has its own
    // flag.
    const int angle = taken.angle ? drawn.Police.Angle : kept.Police.Angle;
    if (taken.font)
        kept.Police = drawn.Police;
    if (taken.position)
        kept.Pos = drawn.Pos;
    kept.Police.Angle = angle;
    return kept;
}

} // namespace

void RelireSymbole(TSymbole& placed, TSymbole drawing, RedrawnFields taken, bool keepSize)
{
    const auto [smaller, larger] = std::minmax({placed.Divers.Taille, drawing.Divers.Taille});
    // The coefficient stays below 1: sizes 100 and 200 give 0.5 either way, and the flag tells
    // whether the placed symbol is the smaller. A size of 0 rules out scaling.
    if (keepSize && smaller > 0 && smaller != larger)
        drawing.Agrandir(double(smaller) / larger, placed.Divers.Taille == smaller, TDirHV::dirHV);
    drawing.Positionner(placed.Origine);
    drawing.setFolio(placed.Folio);
    for (int number = 1; number <= SymbolFields::count; ++number)
        drawing.Champ[number] = redrawnField(placed.Champ[number], drawing.Champ[number], taken);

    // `Divers`, size included, comes from the placed symbol, except for the three pin display
    // settings, which belong to the drawing.
    const TDivers drawn = std::exchange(drawing.Divers, placed.Divers);
    drawing.Divers.AfficherNumeroBroche = drawn.AfficherNumeroBroche;
    drawing.Divers.AfficherNomBroche = drawn.AfficherNomBroche;
    drawing.Divers.AfficherBrocheAlim = drawn.AfficherBrocheAlim;
    drawing.ChaineSorvig = placed.ChaineSorvig;
    drawing.RefCroise = placed.RefCroise;
    drawing.RefConstr = placed.RefConstr;
    // Its slaves point into these entries, and may have changed while the file was away.
    if (placed.IsMaitre())
        drawing.LRe = placed.LRe;
    placed = std::move(drawing);
}

} // namespace quimbel
