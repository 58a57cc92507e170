/*
 * Checks the helpers that trim, wrap, shorten, count and split text. Most cases join the resulting
 * pieces with a bar, so that one comparison covers their number, their order and any empty piece.
 */
#include "core/foundation/error.h"
#include "core/foundation/text/counted_strings.h"
#include "core/foundation/text/csv_line.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/list_text.h"
#include "core/foundation/text/shown_text.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(Cutting, TrimsPadsAndWraps)
{
    // The second argument is a set of characters, not an ending: the last space and comma both go,
    // and removal stops at the 3.
    EXPECT_EQ(EnleverCaracteresFinaux("1, 2, 3, ", u" +,."), "1, 2, 3");
    EXPECT_EQ(EnleverCaracteresFinaux(",", u","), "");
    EXPECT_EQ(CompleterParEspaces("ab", 4), "ab   ");
    // "ab cd" takes 5 of the 6 characters and " ef" would make 8. A single word longer than the
    // width is left whole on its own line.
    EXPECT_EQ(DecouperTexteLargeur("ab cd ef", u' ', 6).join(u'|'), "ab cd|ef");
    EXPECT_EQ(DecouperTexteLargeur("contacteur a b", u' ', 6).join(u'|'), "contacteur|a b");
}

TEST(Cutting, FindsAWebLinkInASentence)
{
    EXPECT_EQ(ExtraireLienWeb("voir HTTPS://A.EXAMPLE/x, merci"), "HTTPS://A.EXAMPLE/x");
    EXPECT_EQ(ExtraireLienWeb("www"), "www");
    EXPECT_FALSE(ExtraireLienWeb("rien"));
}

TEST(Lists, ALongOneIsShownByItsEnds)
{
    QStringList lines = QString("1 2 3 4 5 6 7 8 9 10 11").split(u' ');
    EXPECT_EQ(ResumerListe(lines).count(u'\r'), 11);
    // The append changes the list itself, so the check with eleven entries has to come first. With
    // twelve, entry 10 gives way to the marker line.
    EXPECT_TRUE(ResumerListe(lines << "12").endsWith("8\r9\r   .../...\r11\r12\r"));
}

TEST(Lists, CountTextsInAnyCase)
{
    TCtrString counts;
    for (const char* text : {"W12", "w12", "W13"})
        counts.AddNewString(text);
    // The spelling met first is the one kept, and an index past the end counts as -1.
    EXPECT_EQ(counts.GetChaine(0), "W12");
    EXPECT_EQ(counts.GetNombre(0), 2);
    EXPECT_EQ(counts.GetNombre(1), 1);
    EXPECT_EQ(counts.GetNombre(2), -1);
}

TEST(CsvLine, IsCutAtSeparatorsOutsideQuotes)
{
    // Skipped empty fields still count their separators: ";;a" gives one field and 2 separators. A
    // doubled delimiter inside quotes stands for one, and text after a closing quote is dropped
    // unless the syntax is tolerant.
    const struct {
        QString line;
        CsvSyntax syntax;
        QString fields;
        int separators;
    } cases[] = {
        {"a;b;", {}, "a|b|", 2},
        {";a", {}, "|a", 1},
        {";;a", {.skipEmpty = true}, "a", 2},
        {";a;b", {.keepSeparators = true}, ";|a|;|b", 2},
        {"'a;b';c", {.delimiters = "'"}, "a;b|c", 1},
        {"'l''eau';''", {.delimiters = "'"}, "l'eau|", 1},
        {"'a'x;b", {.delimiters = "'"}, "a|b", 1},
        {"'a'x;b", {.delimiters = "'", .tolerant = true}, "ax|b", 1},
    };
    for (const auto& [line, syntax, fields, separators] : cases) {
        const CsvLine cut = DecouperLigneCSV(line, syntax);
        EXPECT_EQ(cut.fields.join(u'|'), fields);
        EXPECT_EQ(cut.separatorCount, separators) << line.toStdString();
    }
    // A quote left open is an error, and so is a delimiter equal to the separator.
    EXPECT_THROW(DecouperLigneCSV(u"'a;b", {.delimiters = "'"}), Error);
    EXPECT_THROW(DecouperLigneCSV(u"a", {.delimiters = ";"}), Error);
}

} // namespace
TEST(ShownText, ATextLongerThanAnyWindowShowsIsCutWithAnEllipsis)
{
    const QString limit(shownTextLimit, u'a');
    EXPECT_EQ(shownText(limit), limit);
    EXPECT_EQ(shownText(limit + "b"), limit + u'…');
    EXPECT_EQ(shownText(QString(10'000'000, u'a')).size(), shownTextLimit + 1);
}

} // namespace quimbel
