#pragma once

#include <QStringList>

namespace quimbel {

class ProductLookup;
class TSymbole;

/// Stacks fields 2 to 8 under the name; hidden ones only with `TraiteInvisible`.
void PlacerChampSousChamp1(TSymbole& symbol, bool TraiteInvisible);
/// Stacks all the fields under the symbol.
void PlacerChampDessous(TSymbole& symbol);
/// Puts the cabinet location just above the name.
void ModifierLocalisation(TSymbole& symbol);

/// Hides and empties the visible fields that are blank.
void MasquerChampVide(TSymbole& symbol);
/// Whether `MasquerChampVide` would change the symbol.
bool showsBlankField(const TSymbole& symbol);
/// Shows exactly the fields that are not blank.
void AfficherChampNonVide(TSymbole& symbol);
void MasquerChamp(TSymbole& symbol);
/// Hides the empty fields.
void VerifierChamp(TSymbole& symbol);

/// 0 when none is visible.
int DernierChampVisible(const TSymbole& symbol);
int TailleChampX(const TSymbole& symbol, int number);

/// Copies the fonts of the fields and of the location, but not their angles.
void AssignCarac(TSymbole& symbol, const TSymbole& source);
/// Marks a slave that has lost its master: "Ex - KM1", and no position.
void RenommerEx(TSymbole& symbol);

/// Which of the two footprint fields to copy, and what of them.
struct FootprintFieldCopy {
    bool Champ3 = false;
    bool Champ4 = false;
    bool Valeur = false;
    bool Visible = false;
    bool Police = false;
};

/// Gives the lines that tell what was done. A link to the product database is copied as its value;
/// `products` is null when that base is not connected.
QStringList CopierChamp34(TSymbole& symbol, const TSymbole& source, const FootprintFieldCopy& what,
                          const ProductLookup* products);

} // namespace quimbel
