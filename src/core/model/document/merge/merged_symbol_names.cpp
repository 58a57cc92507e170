/*
 * Settles the names of an added document's symbols while they are still in a list of their own, so
 * that old and added symbols can be told apart. nameAddedSymbols picks one of three ways: report
 * the clashes, prefix the names, or rename those that clash. Names are compared case folded, so
 * KM1 and km1 clash. The target is only read; the added list is what the last two ways change.
 */
#include "core/model/document/merge/merged_symbol_names.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/list/folded_names.h"
#include "core/model/symbol/list/symbol_naming.h"
#include "core/model/symbol/symbol_list.h"

#include <QHash>
#include <QSet>

namespace quimbel {

namespace {

// Target symbols that share a name leave one entry, as only whether a name is taken matters.
QSet<QString> foldedNameSet(const TListSym& symbols)
{
    QSet<QString> names;
    names.reserve(symbols.size());
    for (const TSymbole& symbol : symbols)
        names.insert(symbol.Nom().toCaseFolded());
    return names;
}

// Walks the target and looks into the added names, so the lines and the count are of the target's
// symbols: two called KM1 against one added km1 count as 2. No name changes, and nothing is
// written to the journal without a clash.
void reportClashes(const TListSym& target, const TListSym& added,
                   const std::function<QString(const TSymbole&)>& describe, const QString& heading)
{
    const FoldedNames& addedNames = added.foldedNames();
    QStringList clashing;
    for (const TSymbole& symbol : target) {
        if (addedNames.contains(symbol.Nom().toCaseFolded()))
            clashing << describe(symbol);
    }
    if (clashing.isEmpty())
        return;
    JournalAvertissement(true, {heading, tr("Des noms de symboles ajoutés sont déjà utilisés"),
                                tr("Nombre de symbole(s) concerné(s): %1").arg(clashing.size())});
    journal().LigneVide();
    journal().Texte(tr("Des noms de symboles ajoutés sont déjà utilisés"), clBlack, fsBold);
    journal().Texte(tr("Liste des symboles aux noms déjà utilisés: "));
    journal().Texte(clashing);
}

// Goes on whether or not the name clashes: KM1 becomes Ex-KM1 even when the target has no KM1.
void prefixNames(TListSym& added)
{
    for (TSymbole& symbol : added)
        symbol.Champ[1].Text = "Ex-" + symbol.Nom();
}

/// The designator of the first added symbol of each name, by the folded name.
QHash<QString, QString> designatorsByName(const TListSym& added)
{
    QHash<QString, QString> designators;
    for (const TSymbole& symbol : added) {
        const QString folded = symbol.Nom().toCaseFolded();
        if (!designators.contains(folded))
            designators.insert(folded, symbol.Divers.Designator);
    }
    return designators;
}

// The walk follows the target's order, so new names are given out in that order and not in that of
// the added symbols.
void renameClashes(const TListSym& target, TListSym& added, const QString& heading)
{
    journal().Texte(heading + ": " + tr("Renommer ( si besoin / unicité garantie )"), clBlack,
                    fsBold);
    // Gathered before the first renaming, while the added symbols still bear the names that the
    // target's are compared with.
    const QHash<QString, QString> designators = designatorsByName(added);
    // Grows with each new name, which the target's own index does not hold yet.
    QSet<QString> taken = foldedNameSet(target);
    // As the names only join `taken`, each designator's search goes on from its last new name:
    // many clashes on one designator cost one pass over its numbers.
    QHash<QString, QString> lastGiven;
    // Old names already dealt with, folded. Without it, a name that several target symbols bear
    // would use up a new name for each of them.
    QSet<QString> renamed;
    for (const TSymbole& symbol : target) {
        const QString name = symbol.Nom();
        const QString folded = name.toCaseFolded();
        const auto designator = designators.constFind(folded);
        if (designator == designators.cend() || renamed.contains(folded))
            continue;
        // operator[] puts in an empty text for a designator met for the first time, which means
        // that no name was given yet. If the first search for KM gives KM4, the next clash on KM
        // searches on from KM4.
        QString& last = lastGiven[*designator];
        const QString newName = last.isEmpty() ? nextFreeDesignator(*designator, taken)
                                               : nextFreeNameAfter(last, taken);
        last = newName;
        RenommerSymbole(added, name, newName);
        renamed.insert(folded);
        taken.insert(newName.toCaseFolded());
    }
    if (renamed.isEmpty())
        journal().Texte(tr("Aucun symbole renommé"));
}

} // namespace

void nameAddedSymbols(const TListSym& target, TListSym& added, TNomSymboleFusion naming,
                      const std::function<QString(const TSymbole&)>& describe,
                      const QString& heading)
{
    switch (naming) {
    case TNomSymboleFusion::Aucun:
        reportClashes(target, added, describe, heading);
        break;
    case TNomSymboleFusion::PrefixeEx:
        prefixNames(added);
        break;
    case TNomSymboleFusion::Unicite:
        renameClashes(target, added, heading);
        break;
    }
}

} // namespace quimbel
