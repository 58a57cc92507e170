/*
 * Stores many texts end to end in one string and records where each one ends; a text starts where
 * the one before it ended. Sorting and removing duplicates move the places of the texts, never
 * their characters. The views handed out point into the shared string, so they must not be used
 * after a later append, which may move it.
 */
#include "core/foundation/text/packed_texts.h"

#include "core/foundation/text/compare.h"

#include <QSet>

#include <algorithm>
#include <numeric>

namespace quimbel {

// `characters` is the total over all the texts, not the length of one.
void PackedTexts::reserve(std::size_t count, qsizetype characters)
{
    ends_.reserve(count);
    characters_.reserve(characters);
}

void PackedTexts::append(QStringView text)
{
    characters_ += text;
    ends_.push_back(std::size_t(characters_.size()));
}

void PackedTexts::append(std::initializer_list<QStringView> parts)
{
    for (const QStringView part : parts)
        characters_ += part;
    // A single end for all the parts is what makes them one text.
    ends_.push_back(std::size_t(characters_.size()));
}

// After "ab", "" and "cde" the ends are 2, 2 and 5: place 1 is empty and place 2 takes 3
// characters from 2. `at` must be below size().
QStringView PackedTexts::operator[](std::size_t at) const
{
    const std::size_t from = start(at);
    return QStringView(characters_).sliced(qsizetype(from), qsizetype(ends_[at] - from));
}

std::vector<std::size_t> PackedTexts::alphabeticalOrder() const
{
    std::vector<std::size_t> places(size());
    std::iota(places.begin(), places.end(), std::size_t(0));
    sortAlphabetically(places);
    return places;
}

std::vector<QStringView> PackedTexts::sortedDistinct() const
{
    // Duplicates go before the sort, by exact comparison. Texts that differ only in letter case
    // compare equal in the sort, yet all of them must stay.
    std::vector<std::size_t> places = firstOfEach();
    sortAlphabetically(places);
    std::vector<QStringView> texts;
    texts.reserve(places.size());
    for (const std::size_t place : places)
        texts.push_back((*this)[place]);
    return texts;
}

std::vector<std::size_t> PackedTexts::firstOfEach() const
{
    std::vector<std::size_t> places;
    places.reserve(size());
    // Holds views, not copies, which is sound as the string does not change during the loop.
    QSet<QStringView> seen;
    seen.reserve(qsizetype(size()));
    for (std::size_t at = 0; at < size(); ++at) {
        const QStringView text = (*this)[at];
        if (!seen.contains(text)) {
            seen.insert(text);
            places.push_back(at);
        }
    }
    return places;
}

void PackedTexts::sortAlphabetically(std::vector<std::size_t>& places) const
{
    // Stability keeps texts that compare equal in the order they were given.
    std::ranges::stable_sort(places, [this](std::size_t a, std::size_t b) {
        return ComparerTexte((*this)[a], (*this)[b]) < 0;
    });
}

} // namespace quimbel
