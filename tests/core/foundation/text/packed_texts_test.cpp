/*
 * Checks that texts packed into one container sort and lose repeats as separate strings do. The
 * same input goes through PackedTexts and through a plain QStringList version that serves as the
 * reference, and the two results must match in content and order.
 */
#include "core/foundation/text/compare.h"
#include "core/foundation/text/packed_texts.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

PackedTexts packed(const QStringList& texts)
{
    PackedTexts packed;
    for (const QString& text : texts)
        packed.append(text);
    return packed;
}

bool alphabetical(const QString& a, const QString& b)
{
    return ComparerTexte(a, b) < 0;
}

/// What the reports did with a text of their own for each line.
QStringList sortedDistinctOneByOne(QStringList texts)
{
    // Only exact repeats go and the first one stays; the stable sort then leaves texts that differ
    // only in case in order of appearance, so abc, ABC, abc, Abc gives abc, ABC, Abc.
    texts.removeDuplicates();
    std::ranges::stable_sort(texts, alphabetical);
    return texts;
}

QStringList listed(const std::vector<QStringView>& views)
{
    // A QStringView does not own its characters, so they are copied here while the packed texts
    // behind the views still exist.
    QStringList texts;
    for (const QStringView view : views)
        texts << view.toString();
    return texts;
}

/// Every text of one to three of the letters, in both cases and with an accent: ties in letter
/// case, repeats and prefixes in every order.
QStringList everyShortText()
{
    // The empty entry yields the shorter texts: 5 * 5 * 5 = 125 combinations, with "a" alone
    // arising three times.
    const QStringList letters = {"a", "A", "é", "b", ""};
    QStringList texts;
    for (const QString& first : letters)
        for (const QString& second : letters)
            for (const QString& third : letters)
                texts << first + second + third;
    return texts;
}

TEST(PackedTexts, SortsAndDropsRepeatsAsTextsOfTheirOwnDo)
{
    const QStringList cases[] = {
        {},
        {"b", "a", "b", "a"},
        {"abc", "ABC", "abc", "Abc"},
        {"01-010: Folio 01 - A2", "01-001: Folio 01 - A2", "01-01: Folio 01 - A2", "01-001"},
        {"zone", "Étage", "fil", "écrou", "étage", "Etage"},
        everyShortText(),
    };
    for (const QStringList& texts : cases)
        EXPECT_EQ(listed(packed(texts).sortedDistinct()), sortedDistinctOneByOne(texts))
            << texts.join(u',').toStdString();
}

TEST(PackedTexts, AlphabeticalOrderKeepsTheOrderOfTiesAndRepeats)
{
    const PackedTexts texts = packed({"b", "A", "a", "B", "a", "c", ""});
    // The result holds indexes: the empty text at 6 comes first, then A, a, a at 1, 2, 4, then b,
    // B at 0, 3, and c at 5. The repeated a is kept.
    EXPECT_EQ(texts.alphabeticalOrder(), (std::vector<std::size_t>{6, 1, 2, 4, 0, 3, 5}));
    EXPECT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[3], u"B");
}

TEST(PackedTexts, MakesOneTextOfTheParts)
{
    PackedTexts texts;
    // The parts in the braces make one entry, not three, and an empty text takes an entry of its
    // own.
    texts.append({u"12", u": Folio ", u"03 - B4"});
    texts.append(u"");
    texts.append({u"13"});
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], u"12: Folio 03 - B4");
    EXPECT_EQ(texts[1], u"");
    EXPECT_EQ(texts[2], u"13");
}

} // namespace
} // namespace quimbel
