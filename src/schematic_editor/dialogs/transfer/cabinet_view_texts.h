#pragma once

// The texts that show, beside each symbol of a schematic, what the cabinet editor will be given
// for it: a check before the transfer. They are texts of their own nature, which the next
// display replaces.

namespace quimbel {
class ProductLookup;
class TSchema;
} // namespace quimbel

namespace quimbel::zarvel {

void EffacerTexteVueArmoire(TSchema& schema);
/// The symbols' own views, or with a base, the views of their products.
void AfficherTexteVueArmoire(TSchema& schema, const ProductLookup* base);
/// As the schematic's display mode says. False, with the texts taken away and the user told,
/// when the product base that the mode needs cannot be reached.
bool AppliquerModeVueArmoire(TSchema& schema);

} // namespace quimbel::zarvel
