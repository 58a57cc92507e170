/*
 * Names pasted copies from a set of case-folded names filled once from the document. Each name
 * given is added to the set, whichever way it was found, so later copies of the same paste avoid
 * it.
 */
#include "core/editor/tools/block/paste_names.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/library/automatic_name.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/symbol/designator.h"

namespace quimbel {

PasteNames::PasteNames(EditorHost& host) : host_(host)
{
    for (const TSymbole& symbol : host.document().ListS)
        taken_.insert(symbol.Nom().toCaseFolded());
}

bool PasteNames::isNumberedByDesignator(const TSymbole& copy) const
{
    const TOptionCNom& naming = host_.options().CNom;
    if (naming.Actif || copy.IsAlim() || copy.Divers.Designator.isEmpty())
        return false;
    return !(copy.IsBorne() && naming.IncSiBorne);
}

void PasteNames::name(TSymbole& copy)
{
    if (!isNumberedByDesignator(copy)) {
        NomAutomatique(host_, copy);
        taken_.insert(copy.Nom().toCaseFolded());
        return;
    }
    const QString& letters = copy.Divers.Designator;
    const TOptionCNom& naming = host_.options().CNom;
    auto found = nextNumbers_.find(letters);
    if (found == nextNumbers_.end())
        found = nextNumbers_.insert(letters, 1);
    // A reference into the hash, so the search resumes where it stopped. With numbers 1 and 2
    // taken, the first copy gets 3; the next starts at 3, finds it taken and gets 4.
    int& number = found.value();
    QString name = ComposerNumeroPrefixe(letters, number, naming);
    while (taken_.contains(name.toCaseFolded()))
        name = ComposerNumeroPrefixe(letters, ++number, naming);
    taken_.insert(name.toCaseFolded());
    copy.Champ[1].Text = name;
}

} // namespace quimbel
