#pragma once

#include "core/model/object/object_list.h"
#include "core/model/symbol/operations/products.h"

// The choices of symbols that searches and bills of materials make.

namespace quimbel {

using ConstSymbols = Selection<const TSymbole>;

/// Keeps those whose visible name, or visible value, contains the text. Case is ignored, and an
/// empty text matches nothing.
void Filtrer(ConstSymbols& symbols, const QString& text, bool inName, bool inValue);
/// Keeps the last symbol of each exact name, and lists the others in the journal.
void SupprimerNomDuplique(ConstSymbols& symbols);

// These go by the key that `Quantite` gives, and ignore its case.
int NbQuantite(const ConstSymbols& symbols, int index, const QString& key,
               TModeGroupement grouping);
void Supprimer(ConstSymbols& symbols, int index, TModeGroupement grouping, const QString& key);
/// The first symbol of each key.
ConstSymbols FiltrerPourQuantite(const ConstSymbols& symbols, int index, TModeGroupement grouping);
/// All the symbols of each key, in one pass. Keys come in the order of their first symbol.
std::vector<ConstSymbols> groupByQuantityKey(const ConstSymbols& symbols, int index,
                                             TModeGroupement grouping);

} // namespace quimbel
