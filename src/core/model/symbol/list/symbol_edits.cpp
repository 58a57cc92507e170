#include "core/model/symbol/list/symbol_edits.h"

#include "core/foundation/text/compare.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/fields.h"
#include "core/model/symbol/operations/links.h"
#include "core/model/symbol/symbol_list.h"

#include <utility>

namespace quimbel {

void StateBroche_Numero(TListSym& symbols, const TSetFolio& folios, bool shown)
{
    for (TSymbole* symbol : symbols.GarderSelonFolio(folios))
        symbol->Divers.AfficherNumeroBroche = shown;
}

void StateBroche_Nom(TListSym& symbols, const TSetFolio& folios, bool shown)
{
    for (TSymbole* symbol : symbols.GarderSelonFolio(folios))
        symbol->Divers.AfficherNomBroche = shown;
}

void StateBroche_Alim(TListSym& symbols, const TSetFolio& folios, bool shown)
{
    for (TSymbole* symbol : symbols.GarderSelonFolio(folios))
        symbol->Divers.AfficherBrocheAlim = shown;
}

void RetablirTailleCarreRougeBroche(TListSym& symbols)
{
    for (TSymbole& symbol : symbols)
        symbol.Divers.Taille = TDivers::defaultSize;
}

void ModifierColor(TListSym& symbols, TColor color)
{
    for (TSymbole& symbol : symbols)
        ModifierColor(symbol, color, false);
}

void MasquerChampVide(TListSym& symbols)
{
    // Nearly every symbol has nothing to hide: only those that do are handed out for writing.
    for (int index = 0; index < symbols.size(); ++index) {
        if (showsBlankField(std::as_const(symbols)[index]))
            MasquerChampVide(symbols[index]);
    }
}

void ModifierPositionHRefC(TListSym& symbols, TAffRefCroise display)
{
    for (TSymbole& symbol : symbols) {
        if (symbol.IsMaitre())
            ModifierPositionHRefC(symbol, display);
    }
}

void PlacerRefCroiseSousChampVisible(TListSym& symbols)
{
    for (TSymbole& symbol : symbols)
        PlacerRefCroiseSousChampVisible(symbol);
}

void AffecterMemeVueArmoire(TListSym& symbols, const TSymbole& model, bool sameFile,
                            const std::optional<QString>& letters)
{
    for (TSymbole& symbol : symbols) {
        if ((sameFile && symbol.Divers.Fichier.Fichier == model.Divers.Fichier.Fichier) ||
            symbol.Divers.Designator == letters) {
            symbol.VueArmoire.SymboleArmoire = model.VueArmoire.SymboleArmoire;
            symbol.VueArmoire.Dimension.Taille = model.VueArmoire.Dimension.Taille;
        }
    }
}

Selection<TSymbole> ModifierLien(TListSym& symbols, const QString& oldFile, const QString& newFile)
{
    const QString former = oldFile; // It may be one of the links.
    Selection<TSymbole> changed;
    for (TSymbole& symbol : symbols) {
        for (QString* link : {&symbol.LienExterne.Fichier1, &symbol.LienExterne.Fichier2}) {
            if (!link->isEmpty() && TextesEgaux(*link, former)) {
                *link = newFile;
                changed.push_back(&symbol);
            }
        }
    }
    return changed;
}

} // namespace quimbel
