#pragma once

#include "core/model/object/object_list.h"
#include "core/model/symbol/list/symbol_index.h"

// The links between the masters and the slaves of a list. What writes positions or a report needs
// the document: see schematic/cross_references/.

namespace quimbel {

class TSetFolio;
struct TRefCroise;

/// Frees a slave's entry in its master or, without `TjsDisponible`, removes it.
void InformerLeMaitre(TListSym& symbols, const TSymbole& slave, bool TjsDisponible);
void InformerLeMaitre(const SymbolIndex& index, const TSymbole& slave, bool TjsDisponible);

/// Makes the slave of one entry independent. The entry stays, free, with `RendreDispo`; else it
/// goes, and a master left without slaves is a master no more. `error` receives why it failed.
bool LibererEsclave_Un(TListSym& symbols, TSymbole& master, const TRefCroise& entry,
                       bool RendreDispo, bool Renommer, QString* error = nullptr);

/// Gives the master's name to its slaves, and counts them.
int RenommerEsclave(TListSym& symbols, const TSymbole& master);
int RenommerEsclave(const SymbolIndex& index, const TSymbole& master);
/// The slaves that exist, in the order of the entries.
Selection<TSymbole> ChercherEsclave(TListSym& symbols, const TSymbole& master);
Selection<TSymbole> ChercherEsclave(const SymbolIndex& index, const TSymbole& master);
int NbEsclaveHorsFolio(const TListSym& symbols, const TSymbole& master, const TSetFolio& folios);

/// The masters and the slaves of a folio. It sorts nothing.
Selection<TSymbole> TrierRefCroise(TListSym& symbols, int folio);
/// Sorts a master's entries by the place of their slaves.
void TrierRefCroiseDuSymbole(TListSym& symbols, TSymbole& master);
void TrierRefCroiseDuSymbole(const SymbolIndex& index, TSymbole& master);
void TrierRefCroiseDesSymboles(TListSym& symbols);
/// Tells each slave the index of its entry, after entries have moved.
void reindexSlaves(const SymbolIndex& index, const TSymbole& master);

/// The other masters of its folio place their tables as this one does.
void PlacerRefCroise(TListSym& symbols, const TSymbole& model);

/// Whether both ends of every link of the symbol agree; with `withFolios`, on the master's folio
/// too.
bool RefC_Valide(const TListSym& symbols, const TSymbole& symbol, bool withFolios);
bool RefC_Valide(const ConstSymbolIndex& index, const TSymbole& symbol, bool withFolios);

} // namespace quimbel
