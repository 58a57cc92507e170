#pragma once

#include "core/model/symbol/parts/cross_reference.h"

// What one symbol knows of its master or its slaves, and the table that shows them.

namespace quimbel {

class TSetFolio;

/// Its library folder is one of masters, of slaves, or of either.
bool PathMaitre(const TSymbole& symbol);
bool PathEsclave(const TSymbole& symbol);
bool PathRefCroise(const TSymbole& symbol);
/// It shows a name.
bool IsPrisEnCompte(const TSymbole& symbol);
/// Automatic cross references would make a master, or a slave, of it.
bool IsFuturMaitre(const TSymbole& symbol);
bool IsFuturEsclave(const TSymbole& symbol);

/// One is the master of the other.
bool LiaisonMaitreEsclave(const TSymbole& a, const TSymbole& b);
/// They belong to the same device.
bool LiaisonMemeRefCroise(const TSymbole& a, const TSymbole& b);
/// Whether the first may become the master of the second; `reason` receives why not.
bool LiaisonMaitreValide(const TSymbole& master, const TSymbole& slave, QString* reason = nullptr);

/// Two of its entries are for the same symbol file.
bool HasRefCroiseIdem(const TSymbole& master);
/// The index of the first free entry reserved for that symbol file; -1 when there is none.
int RefCroiseLibre(const TSymbole& master, const QString& pathName);
/// It is linked, and its slaves, or its master, are on its own folio.
bool RefCroiseSurFolio(const TSymbole& symbol);
bool MaitreSurFolio(const TSymbole& slave, const TSetFolio& folios);

/// From the symbol's centre to its table.
TPoint RefCroiseDelta(const TSymbole& symbol);
void PlacerRefCroise(TSymbole& symbol, TPoint delta);
/// Puts the table under the symbol.
void PositionnerRefC(TSymbole& symbol);
/// Puts a table shown as a list under the last visible field.
void PlacerRefCroiseSousChampVisible(TSymbole& symbol);
/// Moves a table that is shown that way 10 mm to the right.
void ModifierPositionHRefC(TSymbole& symbol, TAffRefCroise display);
/// Widens the table when it shows the terminals.
void AffecterNbX(TSymbole& symbol);

/// Fills each entry from the file of its slave in that library, to show what the master expects.
void ActualiserRefCPourInfo(TSymbole& master, const QString& library);

} // namespace quimbel
