/*
 * Groups symbols by name and journals the groups that hold at least two. ChercherDoublons only
 * writes what symbolsOfSameName finds.
 */
#include "core/model/document/reports/duplicate_names.h"

#include "core/foundation/journal/journal.h"
#include "core/model/document/object_text.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/symbol.h"

#include <QHash>

#include <algorithm>

namespace quimbel {

std::vector<ConstSymbols> symbolsOfSameName(const ConstSymbols& symbols)
{
    std::vector<ConstSymbols> groups;
    // Holds indices into `groups`, which stay right when the vector grows and moves its elements.
    QHash<QString, std::size_t> groupOfName;
    for (const TSymbole* symbol : symbols) {
        auto found = groupOfName.constFind(symbol->Nom());
        if (found == groupOfName.cend()) {
            // The size before the new group is added is that group's index.
            found = groupOfName.insert(symbol->Nom(), groups.size());
            groups.emplace_back();
        }
        groups[*found].push_back(symbol);
    }
    // Must wait until the pass is over, since removing groups shifts the indices in the hash.
    std::erase_if(groups, [](const ConstSymbols& group) { return group.size() < 2; });
    for (ConstSymbols& group : groups) {
        // Stable, so symbols on the same folio keep the order they were given in.
        std::ranges::stable_sort(group, {}, [](const TSymbole* symbol) { return symbol->Folio; });
    }
    return groups;
}

int ChercherDoublons(const FolioDocument& document, const ConstSymbols& symbols,
                     const QString& heading)
{
    const std::vector<ConstSymbols> groups = symbolsOfSameName(symbols);
    for (const ConstSymbols& group : groups) {
        journal().LigneVide();
        // `front` is valid because no group has fewer than two symbols.
        journal().Texte(group.front()->Nom() + ": " + heading + ": " +
                            QString::number(group.size()),
                        clBlack, fsBold);
        for (const TSymbole* symbol : group) {
            journal().Texte(PositionSymbole(document, *symbol, 1) + ": " +
                            TexteInfo_Symbole(document, *symbol, 6));
        }
    }
    return int(groups.size());
}

} // namespace quimbel
