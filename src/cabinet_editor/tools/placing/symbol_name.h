#pragma once

#include <QString>

namespace quimbel {
class TArmoire;
struct TOptionCNom;
class TSymbole;
} // namespace quimbel

namespace quimbel::mokran {

/// The name that the options give to a symbol dropped or pasted where it now lies. The names
/// already taken are gathered once, so a folio full of symbols costs one pass.
QString ComposerNomSymbole(const TArmoire& cabinet, const TSymbole& symbol,
                           const TOptionCNom& naming);

} // namespace quimbel::mokran
