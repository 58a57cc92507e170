/*
 * Checks the text comparisons used for sorting and the merge sort that applies them. The
 * comparisons return a negative, zero or positive number, which must form a consistent order; the
 * sort must keep ties in place and lose nothing even when its comparison is inconsistent.
 */
#include "core/foundation/containers/merge_sort.h"
#include "core/foundation/text/compare.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

#include <numeric>
#include <random>

namespace quimbel {
namespace {

QString sorted(const QString& words, auto compare)
{
    QStringList list = words.split(u' ');
    mergeSortBy(list, compare);
    return list.join(u' ');
}

TEST(NaturalOrder, NumbersCountByValueAndCaseIsIgnored)
{
    EXPECT_EQ(sorted("K10 K2 k3 Moteur A K1A", ComparerRepere), "A K1A K2 k3 K10 Moteur");
    // Each run of digits is a number of its own, not a decimal part, so X2.9 comes before X2.10.
    EXPECT_EQ(sorted("X10.1 X2.10 X2.9 ALIM1 ALIM", ComparerRepere), "ALIM ALIM1 X2.9 X2.10 X10.1");
    EXPECT_EQ(sorted("K99999999999 K5", ComparerRepere), "K5 K99999999999");
    EXPECT_EQ(ComparerRepere(u"km02", u"KM2"), 0);
    // Whole integers sort by signed value, and 1A takes its place by its leading number, between
    // -3 and 2.
    EXPECT_EQ(sorted("10 1A -3 2 -20 A", ComparerEntierOuTexte), "-20 -3 1A 2 10 A");
    EXPECT_EQ(sorted("zone Étage fil écrou", ComparerTexte), "écrou Étage fil zone");
}

TEST(NaturalOrder, NeverGoesInACircle)
{
    const QStringList texts =
        QString(",K,k2,K10,K1A,K-1,K 1,-K1,1,01,-1,-2,1A,K1.2,K1-2,é1,E2,K_").split(u',');
    for (const auto compare : {ComparerRepere, ComparerEntierOuTexte}) {
        for (const QString& a : texts) {
            for (const QString& b : texts) {
                // When a and b are the same text this also demands a result of 0.
                EXPECT_EQ(compare(a, b), -compare(b, a));
                const auto closesCircle = [&](const QString& c) {
                    return compare(a, b) <= 0 && compare(b, c) <= 0 && compare(a, c) > 0;
                };
                EXPECT_TRUE(std::ranges::none_of(texts, closesCircle)) << qPrintable(a + u',' + b);
            }
        }
    }
}

TEST(MergeSort, IsStableAndSurvivesAnyComparison)
{
    std::mt19937 random(1);
    std::vector<int> numbers(333);
    std::iota(numbers.begin(), numbers.end(), 0);
    const std::vector<int> all = numbers;

    // A random answer breaks the strict weak ordering that std::sort requires; here the order may
    // be anything, but every number must still be there once.
    mergeSort(numbers, [&](int, int) { return random() % 2 == 0; });
    EXPECT_TRUE(std::ranges::is_permutation(numbers, all));

    const auto byLastDigit = [](int a, int b) { return a % 10 < b % 10; };
    // Copied after the random pass, so numbers sharing a last digit are no longer in ascending
    // order and stability is tested on a shuffled input.
    std::vector<int> expected = numbers;
    std::ranges::stable_sort(expected, byLastDigit);
    mergeSort(numbers, byLastDigit);
    EXPECT_EQ(numbers, expected);
}

} // namespace
} // namespace quimbel
