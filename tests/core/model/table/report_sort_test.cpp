/*
 * Sorts report rows by up to four criteria and checks the order of symbols, terminals and cable
 * cores. The rows point to objects kept outside the report, and the sort reads those objects
 * through Tri.ObjX or the texts in Tri.Chaine. The objects must therefore stay in place for as
 * long as the report is sorted.
 */
#include "core/model/cable/cable_definition.h"
#include "core/model/schematic/reports/report_sort.h"
#include "support/model/sample_symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace quimbel {
namespace {

using Criteria = std::array<int, 4>;
constexpr Criteria byDesignation{0, 0, 0, 0};

/// Rows over symbols that it keeps, in the order given.
class SymbolRows {
public:
    TSymbole& add(TSymbole symbol, const QString& sortText = {})
    {
        TSymbole& kept = symbols_.emplace_back(std::move(symbol));
        TLigne& row = report.Ligne.emplace_back();
        // Adds + for a master and - for a slave, so that symbols of equal name can be told apart
        // in the result.
        row.Cell[1] = kept.Nom() + (kept.IsMaitre() ? "+" : kept.IsEsclave() ? "-" : "");
        row.Tri.ObjX = &kept;
        for (int level = 1; level <= 4; ++level)
            row.Tri.Chaine[level] = sortText;
        return kept;
    }

    // Sorts the report itself, so a second call would start from the order the first one left.
    QStringList sorted(const Criteria& criteria, int count, TTriAlpha mode = TTriAlpha::taAlphaN)
    {
        report.TrierSelonOrdre_Symbole(criteria, count, mode);
        QStringList names;
        for (const TLigne& row : report.Ligne)
            names << row.Cell[1];
        return names;
    }

    TTabStringZV report;

private:
    // A deque keeps its elements in place when one is added at the end. A vector could move them
    // and leave the ObjX pointers of earlier rows dangling.
    std::deque<TSymbole> symbols_;
};

TSymbole linked(const QString& name, TNatRefCroise nature)
{
    TSymbole symbol = sampleCoil(name);
    symbol.RefCroise.Nature = nature;
    return symbol;
}

TEST(ReportSort, DesignationsGoInNaturalOrderWhateverTheirFirstOrder)
{
    QStringList names{"KM10", "KM1A", "km2", "ALIM1", "KM2", "ALIM", "KM1"};
    // next_permutation stops when it wraps round to the sorted order, so starting there visits all
    // 5040 orders of the seven names. A comparison that contradicts itself would give different
    // results for some of them.
    std::ranges::sort(names);
    QStringList first;
    do {
        SymbolRows rows;
        for (const QString& name : names)
            rows.add(sampleCoil(name));
        // km2 and KM2 are equal, and may come in either order.
        const QStringList sorted = rows.sorted(byDesignation, 1).join(' ').toUpper().split(' ');
        if (first.isEmpty())
            first = sorted;
        ASSERT_EQ(sorted, first) << names.join(' ').toStdString();
    } while (std::ranges::next_permutation(names).found);

    EXPECT_EQ(first.mid(0, 2), QStringList({"ALIM", "ALIM1"}));
    EXPECT_EQ(first.mid(2, 2), QStringList({"KM1", "KM1A"}));
    EXPECT_EQ(first.last(), "KM10");
    EXPECT_EQ(first.count("KM2"), 2);
}

TEST(ReportSort, SameDesignationsGoByLinkUnlessTheyEndInANumber)
{
    using enum TNatRefCroise;
    SymbolRows plain;
    for (const TNatRefCroise nature : {nEsclave, nNone, nMaitre})
        plain.add(linked("KA1", nature));
    // In this mode equal names go by link: none, then master, then slave.
    EXPECT_EQ(plain.sorted(byDesignation, 1, TTriAlpha::taAlphaB),
              QStringList({"KA1", "KA1+", "KA1-"}));

    SymbolRows natural;
    // The folio is set after the row was added, which works because the row points to the kept
    // symbol.
    for (const auto& [nature, folio] : {std::pair{nEsclave, 1}, {nNone, 3}, {nMaitre, 2}})
        natural.add(linked("KA1", nature)).Folio = folio;
    constexpr int byFolio = 14;
    // In natural order KA1 ends in a number and its link is not compared, so the folios 1, 2 and 3
    // decide. KA1A below ends in a letter, and the link counts again.
    EXPECT_EQ(natural.sorted({0, byFolio, 0, 0}, 2), QStringList({"KA1-", "KA1+", "KA1"}));

    SymbolRows unsplit;
    for (const TNatRefCroise nature : {nEsclave, nMaitre, nNone})
        unsplit.add(linked("KA1A", nature));
    EXPECT_EQ(unsplit.sorted(byDesignation, 1), QStringList({"KA1A", "KA1A+", "KA1A-"}));
}

TEST(ReportSort, TerminalsGoByStripThenNameThenLevel)
{
    SymbolRows rows;
    for (const char* name : {"X10:1", "X1:10", "X2:1", "X1:2:2", "X1:2:1"})
        rows.add(sampleTerminal(name));
    // Strips compare by number, so X10 comes last. Within X1, terminal 2 comes before 10, and its
    // level 1 before level 2.
    EXPECT_EQ(rows.sorted(byDesignation, 1),
              QStringList({"X1:2:1", "X1:2:2", "X1:10", "X2:1", "X10:1"}));
}

TEST(ReportSort, OnlyOneToFourCriteriaSortAndEachLevelHasItsSortText)
{
    // Counts outside 1 to 4 leave the rows as they were added.
    for (const int count : {0, 5}) {
        SymbolRows rows;
        rows.add(sampleCoil("K2"));
        rows.add(sampleCoil("K1"));
        EXPECT_EQ(rows.sorted(byDesignation, count), QStringList({"K2", "K1"}));
    }

    constexpr int sortText = 15;
    SymbolRows rows;
    for (const char* name : {"A", "B", "C"})
        rows.add(sampleCoil(name));
    const QString fourth[] = {"x10", "x9", "X2"};
    for (int row = 0; row < 3; ++row)
        rows.report.Ligne[row].Tri.Chaine[4] = fourth[row];
    // The three unknown criteria decide nothing, so the fourth does, with the text of its own
    // level. X2, x9 and x10 follow their numbers, whatever their case, which reverses the rows.
    EXPECT_EQ(rows.sorted({99, 99, 99, sortText}, 4), QStringList({"C", "B", "A"}));
}

TEST(ReportSort, CableCoresGoByTheirLeadingNumber)
{
    // The rows keep pointers to these cables, so the container must not move them as it grows.
    std::deque<TDefCable> cables;
    TTabStringZV report;
    for (const auto& [notation, sortText] :
         {std::pair{"12-1", "b"}, {"3-1", "c"}, {"A-1", "a"}, {"10", "d"}}) {
        TDefCable& cable = cables.emplace_back();
        cable.Brin.Notation = notation;
        TLigne& row = report.Ligne.emplace_back();
        row.Cell[1] = notation;
        row.Tri.ObjX = &cable;
        row.Tri.Chaine[1] = sortText;
    }
    const auto order = [&] {
        QStringList cells;
        for (const TLigne& row : report.Ligne)
            cells << row.Cell[1];
        return cells;
    };
    constexpr int byNotation = 8;
    report.TrierSelonOrdre_DefCable({byNotation, 0, 0, 0}, 1);
    // The leading numbers 3, 10 and 12 are compared as numbers, and a notation without one comes
    // last. Plain text would put 3-1 after 12-1.
    EXPECT_EQ(order(), QStringList({"3-1", "10", "12-1", "A-1"}));

    constexpr int byFirstSortText = 12;
    // Criterion 0 leaves these cables tied, so the second decides. It reads the first sort text
    // even from second place: a, b, c, d.
    report.TrierSelonOrdre_DefCable({0, byFirstSortText, 0, 0}, 2);
    EXPECT_EQ(order(), QStringList({"A-1", "12-1", "3-1", "10"}));
}

} // namespace
} // namespace quimbel
