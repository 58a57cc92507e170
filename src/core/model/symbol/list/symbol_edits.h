#pragma once

#include "core/foundation/style/color.h"
#include "core/model/object/object_list.h"
#include "core/model/symbol/parts/cross_reference.h"

// Changes to all the symbols of a list, or to those of some folios.

namespace quimbel {

class TListSym;
class TSetFolio;

/// Show or hide the pin numbers, the pin names and the power pins.
void StateBroche_Numero(TListSym& symbols, const TSetFolio& folios, bool shown);
void StateBroche_Nom(TListSym& symbols, const TSetFolio& folios, bool shown);
void StateBroche_Alim(TListSym& symbols, const TSetFolio& folios, bool shown);
void RetablirTailleCarreRougeBroche(TListSym& symbols);

/// The fields and the pins' texts keep their colours.
void ModifierColor(TListSym& symbols, TColor color);
void MasquerChampVide(TListSym& symbols);
void ModifierPositionHRefC(TListSym& symbols, TAffRefCroise display);
void PlacerRefCroiseSousChampVisible(TListSym& symbols);

/// Gives the model's cabinet view to the symbols of its file, if asked, and of those letters.
void AffecterMemeVueArmoire(TListSym& symbols, const TSymbole& model, bool sameFile,
                            const std::optional<QString>& letters);
/// Points the links to a document elsewhere. Gives each symbol once per link changed.
Selection<TSymbole> ModifierLien(TListSym& symbols, const QString& oldFile, const QString& newFile);

} // namespace quimbel
