#include "core/foundation/text/compare.h"
#include "core/model/terminal_strip/generation/designation_ranks.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

TEST(DesignationRanks, OrderTextsAsTheirComparisonDoesWithTiesSharingARank)
{
    // Case, leading zeros and digit runs of any length make ties and traps for a plain sort.
    const QStringList texts{"X10", "x2", "X02", "X2", "X1",  "XA",   "xa", "X",   "",
                            "10",  "9",  "09",  "A1", "A01", "A1.1", "B",  "X100"};
    DesignationRanks ranks;
    for (const QString& text : texts)
        ranks.add(text);
    ranks.rank();
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            EXPECT_EQ(sign(ranks.of(a) - ranks.of(b)), sign(ComparerRepere(a, b)))
                << a.toStdString() << " against " << b.toStdString();
        }
    }
    EXPECT_EQ(ranks.of("X2"), ranks.of("X02"));
    EXPECT_LT(ranks.of("X2"), ranks.of("X10"));
}

} // namespace
} // namespace quimbel
