#include "core/model/symbol/operations/replacement.h"

#include "core/model/symbol/symbol.h"

namespace quimbel {

TSymbole replacementOf(const TSymbole& placed, const TSymbole& chosen)
{
    TSymbole replacement = chosen;
    replacement.Positionner(placed.Origine);
    replacement.AssignAutre(placed);
    replacement.Divers.Fichier = chosen.Divers.Fichier;
    if (placed.IsMaitre())
        replacement.LRe = placed.LRe; // Else its slaves would name a master that ignores them.
    return replacement;
}

} // namespace quimbel
