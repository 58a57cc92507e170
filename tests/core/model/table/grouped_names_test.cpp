/*
 * Groups symbol names by their value and writes the groups as text, CSV lines, a sheet or a file.
 * Names join the group that already holds their value, or open a new one at the end.
 */
#include "core/formats/workbook/workbook.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/text/csv_line.h"
#include "core/model/table/exchange/grouped_names.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

TEST(GroupedNames, GroupsKeepTheOrderOfTheirFirstValue)
{
    TListEnr groups;
    groups.AddNewSimple("K1", "A");
    groups.AddNewSimple("K2", "B");
    groups.AddNewSimple("K3", "A");
    groups.AddNewSimple("K4", "a");
    ASSERT_EQ(groups.size(), 3) << "letter case makes another value";
    // K3 joins the group K1 opened, so A stays ahead of B.
    EXPECT_EQ(groups.Text(0, false), "K1, K3: 2 x A");
    EXPECT_EQ(groups.Text(1, true), "K2\t\t1 x B");
    EXPECT_EQ(groups.ValeurExiste("a"), &groups[2]);
    EXPECT_EQ(groups.NomExiste("K3"), nullptr) << "only first names are looked at";
    EXPECT_EQ(groups.NomExiste("K2"), &groups[1]);
}

TEST(GroupedNames, TheGatesOfOneDeviceCountOnce)
{
    TListEnr simple;
    TListEnr gates;
    for (const QString name : {"K1", "K1", "k1"}) {
        simple.AddNewSimple(name, "A");
        // A gate whose device name is already in the group, in any letter case, adds neither a
        // name nor a count.
        gates.AddNewCIPorte(name, "A");
    }
    EXPECT_EQ(simple.Text(0, false), "K1, K1, k1: 3 x A");
    EXPECT_EQ(gates.Text(0, false), "K1: 1 x A");
}

TEST(GroupedNames, ASeparatorInAValueKeepsTheColumnsInPlace)
{
    TListEnr groups;
    groups.AddNewSimple("K1", "10 A");
    groups.AddNewSimple("K2", "10 A");
    groups.AddNewSimple("Q1", "C;16 \"B\"");
    QStringList lines;
    groups.ExportCSV(lines);
    // Only the value holding a semicolon and quotes is quoted, with its inner quotes doubled.
    // Reading the line back must give the same three fields.
    EXPECT_EQ(lines, QStringList({"K1, K2;2;10 A", "Q1;1;\"C;16 \"\"B\"\"\""}));
    EXPECT_EQ(DecouperLigneCSV(lines[1], {.delimiters = "\""}).fields,
              QStringList({"Q1", "1", "C;16 \"B\""}));

    Workbook workbook;
    groups.ExportCSVDansFeuille(workbook, true);
    EXPECT_EQ(workbook.sheets[0].cell(2, 1)->text, "C;16 \"B\"");
}

TEST(GroupedNames, TheFileHasOneAnsiLineForEachGroup)
{
    const QString path = test::scratchPath("groupes.csv");
    TListEnr groups;
    groups.ExportCSV(path);
    EXPECT_TRUE(readFile(path).isEmpty());

    groups.AddNewSimple("R1", "10 Ω");
    groups.AddNewSimple("R2", "é");
    groups.ExportCSV(path);
    // Omega has no place in the single-byte encoding and turns into a question mark, while é
    // becomes the one byte E9.
    EXPECT_EQ(readFile(path), QByteArray("R1;1;10 ?\r\nR2;1;\xE9\r\n"));
}

} // namespace
} // namespace quimbel
