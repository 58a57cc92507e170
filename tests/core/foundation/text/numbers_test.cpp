/*
 * Checks the conversions between numbers, dates and their texts in both directions. Writing drops
 * what carries no information, while reading takes the whole text or gives no result, so that a
 * partly numeric text is never taken for a number.
 */
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/number_text.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TEST(Numbers, AreWrittenWithoutNeedlessZeros)
{
    // The first argument is the greatest number of decimals. Trailing decimal zeros go, those of
    // 100 stay, and -0.001 rounded to two decimals loses its sign too.
    EXPECT_EQ(ReelEnTexte(3, -2.5), "-2.5");
    EXPECT_EQ(ReelEnTexte(2, 100), "100");
    EXPECT_EQ(ReelEnTexte(0, 19.7), "20");
    EXPECT_EQ(ReelEnTexte(2, -0.001), "0");
    EXPECT_EQ(TexteNumeroFormat(7, 3), "007");
    EXPECT_EQ(TexteOrdinal("Borne", 1, false), "1ère borne");
}

TEST(Numbers, ConvertToColumnLettersAndBack)
{
    // The letters count in base 26 without a zero: AZ is 1 * 26 + 26 = 52, ZZ is 26 * 26 + 26 =
    // 702, and AAA follows at 703.
    const std::pair<int, QString> cases[] = {{1, "A"},   {26, "Z"},   {27, "AA"},
                                             {52, "AZ"}, {702, "ZZ"}, {703, "AAA"}};
    for (const auto& [number, letters] : cases) {
        EXPECT_EQ(NumeroEnLettres(number), letters);
        EXPECT_EQ(LettresEnNumero(letters.toLower()), number);
    }
}

TEST(Numbers, AreReadWholeOrNotAtAll)
{
    EXPECT_EQ(LireEntier(u"-12"), -12);
    // 2147483648 is one more than a 32-bit int can hold, so overflow is refused rather than
    // wrapped.
    for (const QStringView bad : {u"", u"-", u"12 ", u"1.5", u"1,000", u"2147483648", u"K1"})
        EXPECT_FALSE(LireEntier(bad)) << bad.toString().toStdString();
    EXPECT_FALSE(EstEntier(u"+3"));
    EXPECT_EQ(LireReelLocal(u"1,5"), 1.5);
    for (const QStringView bad : {u"1,5,3", u"nan", u"inf", u"1e999", u""})
        EXPECT_FALSE(LireReelLocal(bad)) << bad.toString().toStdString();
    EXPECT_FALSE(EstReel(u"1,500"));
}

TEST(Numbers, AreFoundAtEitherEndOfAName)
{
    EXPECT_EQ(SeparerPrefixeNombre(u"KM12"), (NumberedText{"KM", 12}));
    EXPECT_FALSE(SeparerPrefixeNombre(u"K1A"));
    EXPECT_EQ(SeparerNombreSuffixe(u"12KM"), (NumberedText{"KM", 12}));
    EXPECT_FALSE(SeparerNombreSuffixe(u"12"));
    // The hyphen is read as a minus sign, so adding one to -3 gives -2.
    EXPECT_EQ(IncrementerNumeroTexte("A-3"), "A-2");
    EXPECT_EQ(DecrementerNumeroTexte("KM10"), "KM9");
    EXPECT_EQ(IncrementerNumeroTexte("KM"), "KM");
}

TEST(Numbers, GiveAProductItsSize)
{
    // A missing third dimension is -1, whereas a trailing x without a number makes the whole text
    // invalid.
    EXPECT_EQ(LireTailleLxHxP("600x400"), (ProductSize{600, 400, -1}));
    EXPECT_EQ(LireTailleLxHxP("17,5 * 85.5 x 70 mm"), (ProductSize{17.5, 85.5, 70}));
    EXPECT_FALSE(LireTailleLxHxP("600"));
    EXPECT_FALSE(LireTailleLxHxP("600x400x"));
}

TEST(Dates, FollowThePatternsOfTheSettings)
{
    const QDateTime when(QDate(2013, 10, 17), QTime(15, 4, 9));
    EXPECT_EQ(TexteJourDateHeure("DD/MM/yy", when), "Jeudi 17/10/13 à 15:04:09");
    EXPECT_EQ(formatDateTime("dddd dd mmmm yyyy - hh'h'mm", when), "jeudi 17 octobre 2013 - 15h04");
    EXPECT_EQ(dateFromDayNumber(41564).date(), when.date());
    // The time of day survives the round trip, as the fraction of the day number.
    EXPECT_EQ(dateFromDayNumber(dayNumberOf(when)), when);
    // Compared as dates, not as texts, where "31" would sort after "01". A text with too few parts
    // gives no result.
    EXPECT_EQ(ComparerDateTexte("31/1/2020", "01/02/2020", u'/'), -1);
    EXPECT_FALSE(ComparerDateTexte("1/2020", "1/1/2020", u'/'));
}

} // namespace
} // namespace quimbel
