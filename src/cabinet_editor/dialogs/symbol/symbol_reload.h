#pragma once

namespace quimbel {
class TSymbole;
}

namespace quimbel::mokran {

/// Gives a mounted symbol the drawing that the symbol editor saved. It keeps fields 1 to 4, its
/// folio, its whole `Divers` record, its simulation string, its cross reference, its maker's
/// references and its origin; fields 5 to 8, links, author, cabinet view and picture come from
/// the file.
///
/// With `adjustSize`, a drawing whose size value differs from the symbol's is scaled by the
/// reference size over the size read: `sizeAtLend`, the size value of the symbol that was lent,
/// or the symbol's own when that was the normal size.
void RelireSymboleArmoire(TSymbole& placed, TSymbole drawing, bool adjustSize, int sizeAtLend);

} // namespace quimbel::mokran
