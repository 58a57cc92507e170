#pragma once

#include <QString>

namespace quimbel {

class FolioDocument;
struct TOptionCNom;
class TSymbole;

/// The name that the options give to a symbol about to be placed where it now lies.
QString ComposerNomSymbole(const FolioDocument& document, const TSymbole& symbol,
                           const TOptionCNom& naming);

} // namespace quimbel
