/*
 * Groups cable definitions by designator and finds core names that occur more than once among
 * them. RemplirListDoublonDefCable joins the notations of each group into one, which the methods
 * of TDoublonDefCable split again with coreNames and pass to repeatedTexts. The groups hold
 * pointers to the definitions, which must outlive them. Grouping compares designators exactly,
 * whereas core names and keepFirstOfEach ignore letter case, so "W1" and "w1" form two groups but
 * count as one key.
 */
#include "core/model/cable/cable_duplicates.h"

#include "core/foundation/text/compare.h"
#include "core/model/cable/cable_cores.h"

#include <QHash>

#include <unordered_set>

namespace quimbel {

namespace {

/// Those that occur more than once, in order and with their repeats.
QStringList repeatedTexts(QStringList texts)
{
    QHash<QString, int> counts;
    // All texts are counted before one is removed, so the first of a pair is kept too: A, b, a, C
    // gives A, a. The const view keeps the loop from detaching a list that shares its data.
    for (const QString& text : std::as_const(texts))
        ++counts[text.toCaseFolded()];
    texts.removeIf([&counts](const QString& text) { return counts[text.toCaseFolded()] == 1; });
    return texts;
}

} // namespace

int NombreOccurrences(const QStringList& texts, const QString& text)
{
    return int(
        std::ranges::count_if(texts, [&](const QString& t) { return TextesEgaux(t, text); }));
}

void SupprimerOccurrences(QStringList& texts, const QString& text)
{
    // The text is captured by copy because the caller may pass an element of this very list, which
    // the removal would shift or destroy.
    texts.removeIf([text](const QString& other) { return TextesEgaux(other, text); });
}

std::optional<QString> ChercherPremierDoublon(const QStringList& texts)
{
    // First means first in the list, not first to be repeated: 1, 2, 2, 1 gives 1.
    const QStringList repeated = repeatedTexts(texts);
    return repeated.isEmpty() ? std::nullopt : std::optional(repeated.first());
}

std::optional<QString> TDoublonDefCable::HasDoublonDansNotation() const
{
    return ChercherPremierDoublon(coreNames(Notation));
}

QStringList TDoublonDefCable::doubledCores() const
{
    return repeatedTexts(coreNames(Notation));
}

void appendCores(QString& notation, const QString& cores)
{
    // The separator goes in only between two non-empty parts and is not doubled: "1-2" and "3"
    // give "1-2-3", and so do "1-2-" and "3".
    if (!cores.isEmpty() && !notation.isEmpty() && !notation.endsWith(coreSeparator))
        notation += coreSeparator;
    notation += cores;
}

TListDoublonDefCable RemplirListDoublonDefCable(const Selection<const TDefCable>& definitions)
{
    // Reserved for as many designators as definitions: a large schematic's hash would otherwise be
    // laid out again at each growth, each time reading every designator back from memory.
    TListDoublonDefCable cables;
    cables.reserve(definitions.size());
    std::unordered_map<QString, std::size_t> indexes;
    indexes.reserve(definitions.size());
    for (const TDefCable* definition : definitions) {
        // The index offered is the place that a new cable is about to take. For a known designator
        // try_emplace ignores it and returns the entry already there.
        const auto [entry, isNew] = indexes.try_emplace(definition->Repere.Text, cables.size());
        if (isNew)
            cables.emplace_back().Repere = definition->Repere.Text;
        TDoublonDefCable& cable = cables[entry->second];
        cable.ListDefCable.push_back(definition);
        appendCores(cable.Notation, definition->Brin.Notation);
    }
    return cables;
}

TListDoublonDefCable RemplirListDoublonDefCable(const TListDefCable& definitions)
{
    return RemplirListDoublonDefCable(definitions.select([](const TDefCable&) { return true; }));
}

void NeGarderQueLesDoublons(TListDoublonDefCable& cables)
{
    std::erase_if(cables, std::not_fn(&TDoublonDefCable::HasDoublon));
}

void sortByDesignator(TListDoublonDefCable& cables)
{
    // A stable sort leaves cables whose designators compare equal in the order of their first
    // definitions.
    std::ranges::stable_sort(cables, [](const TDoublonDefCable& a, const TDoublonDefCable& b) {
        return ComparerRepere(a.Repere, b.Repere) < 0;
    });
}

void keepFirstOfEach(Selection<const TDefCable>& definitions,
                     const std::function<QString(const TDefCable&)>& keyOf)
{
    std::unordered_set<QString> seen;
    // The test remembers the keys it has met, so the definitions must be visited from front to
    // back for the first to survive. The set is captured by reference, so copies of the predicate
    // share it.
    std::erase_if(definitions, [&](const TDefCable* cable) {
        return !seen.insert(keyOf(*cable).toCaseFolded()).second;
    });
}

void SupprimerLesDoublons(Selection<const TDefCable>& definitions)
{
    keepFirstOfEach(definitions, [](const TDefCable& cable) { return cable.Repere.Text; });
}

} // namespace quimbel
