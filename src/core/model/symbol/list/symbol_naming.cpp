#include "core/model/symbol/list/symbol_naming.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/model/document/number_text.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/symbol_list.h"

#include <QSet>

namespace quimbel {

namespace {

QString nextFreeName(QString name, const auto& isTaken)
{
    while (const std::optional<QString> next = IncrementerNumeroFinal(name)) {
        name = *next;
        if (!isTaken(name))
            break;
    }
    return name;
}

} // namespace

int GetNewDesignator_Int(const TListSym& symbols, const QString& letters,
                         const TOptionCNom& composition)
{
    const FoldedNames& taken = symbols.foldedNames();
    int number = 1;
    while (taken.contains(ComposerNumeroPrefixe(letters, number, composition).toCaseFolded()))
        ++number;
    return number;
}

QString GetNewDesignator_Str(const TListSym& symbols, const QString& name)
{
    const FoldedNames& taken = symbols.foldedNames();
    return nextFreeName(name,
                        [&](const QString& next) { return taken.contains(next.toCaseFolded()); });
}

QString GetNewDesignator_Str(const QString& letters, const QStringList& names)
{
    const QSet<QString> taken(names.begin(), names.end());
    return nextFreeName(letters + u'1', [&](const QString& next) { return taken.contains(next); });
}

QString nextFreeDesignator(const QString& letters, const QSet<QString>& foldedNames)
{
    return nextFreeNameAfter(letters + u'1', foldedNames);
}

QString nextFreeNameAfter(const QString& name, const QSet<QString>& foldedNames)
{
    return nextFreeName(
        name, [&](const QString& next) { return foldedNames.contains(next.toCaseFolded()); });
}

void RenommerSymbole(TListSym& symbols, const QString& oldName, const QString& newName)
{
    // Both are worked out first, as `oldName` may be the very text of one of the symbols.
    const QString report = oldName + "--> " + newName;
    const Selection<TSymbole> renamed = symbols.select([&](const TSymbole& symbol) {
        return !symbol.IsEsclave() && TextesEgaux(symbol.Nom(), oldName);
    });

    const SymbolIndex index(symbols);
    for (TSymbole* symbol : renamed) {
        symbol->Champ[1].Text = newName;
        QString line = report;
        if (symbol->IsMaitre()) {
            const int slaves = RenommerEsclave(index, *symbol);
            line += QStringLiteral(" ( %1 %2 )")
                        .arg(slaves)
                        .arg(AccorderPluriel(tr("Esclave"), slaves));
        }
        journal().Texte(line);
    }
}

} // namespace quimbel
