#include "core/model/symbol/list/symbol_filters.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/compare.h"
#include "core/model/symbol/symbol.h"

#include <QHash>
#include <QSet>

namespace quimbel {

namespace {

auto hasQuantityKey(int index, TModeGroupement grouping, const QString& key)
{
    return [=](const TSymbole* symbol) {
        return TextesEgaux(Quantite(*symbol, index, grouping), key);
    };
}

} // namespace

void Filtrer(ConstSymbols& symbols, const QString& text, bool inName, bool inValue)
{
    const auto shows = [&](const TChamp& field) {
        return field.Visible && ContientTexte(text, field.Text, true);
    };
    std::erase_if(symbols, [&](const TSymbole* symbol) {
        return !(inName && shows(symbol->Champ[1])) && !(inValue && shows(symbol->Champ[2]));
    });
}

void SupprimerNomDuplique(ConstSymbols& symbols)
{
    QSet<QString> seen;
    ConstSymbols kept;
    for (auto symbol = symbols.rbegin(); symbol != symbols.rend(); ++symbol) {
        const QString& name = (*symbol)->Nom();
        if (seen.contains(name))
            journal().Texte(tr("( Doublon: %1 )").arg(name));
        else
            kept.push_back(*symbol);
        seen.insert(name);
    }
    symbols.assign(kept.rbegin(), kept.rend());
}

int NbQuantite(const ConstSymbols& symbols, int index, const QString& key, TModeGroupement grouping)
{
    return int(std::ranges::count_if(symbols, hasQuantityKey(index, grouping, key)));
}

void Supprimer(ConstSymbols& symbols, int index, TModeGroupement grouping, const QString& key)
{
    std::erase_if(symbols, hasQuantityKey(index, grouping, key));
}

ConstSymbols FiltrerPourQuantite(const ConstSymbols& symbols, int index, TModeGroupement grouping)
{
    ConstSymbols firsts;
    for (const ConstSymbols& group : groupByQuantityKey(symbols, index, grouping))
        firsts.push_back(group.front());
    return firsts;
}

std::vector<ConstSymbols> groupByQuantityKey(const ConstSymbols& symbols, int index,
                                             TModeGroupement grouping)
{
    std::vector<ConstSymbols> groups;
    QHash<QString, std::size_t> groupOfKey;
    for (const TSymbole* symbol : symbols) {
        const QString key = Quantite(*symbol, index, grouping).toCaseFolded();
        if (!groupOfKey.contains(key)) {
            groupOfKey.insert(key, groups.size());
            groups.emplace_back();
        }
        groups[groupOfKey[key]].push_back(symbol);
    }
    return groups;
}

} // namespace quimbel
