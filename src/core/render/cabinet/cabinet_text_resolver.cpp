/*
 * Answers each cell link and each free-field code with a fixed translated message, never an empty
 * result, through one shared resolver built on first use.
 */
#include "core/render/cabinet/cabinet_text_resolver.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

std::optional<LinkedValue> CabinetTextResolver::cell(const QString&) const
{
    return LinkedValue{tr("Erreur: Lien XLS non géré")};
}

std::optional<LinkedValue> CabinetTextResolver::freeField(const QString&) const
{
    return LinkedValue{tr("Erreur: Bdd non gérée")};
}

const CabinetTextResolver& cabinetTextResolver()
{
    static const CabinetTextResolver resolver;
    return resolver;
}

} // namespace quimbel
