/*
 * Moves tables between pasted text, CSV, workbook sheets and reports, and compares the exact
 * output. pastedTable is the usual start: it sizes a table, titles it T and pastes tab-separated
 * text into it, so what arrives also depends on the paste import.
 */
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/model/table/exchange/report_export.h"
#include "core/model/table/exchange/report_from_table.h"
#include "core/model/table/exchange/table_export.h"
#include "core/model/table/string_table.h"
#include "core/model/table/table.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

TTableau pastedTable(int columns, int rows, const QString& text)
{
    TTableau table;
    table.DefinirTableau(columns, rows, 1000, 500);
    table.Titre.Text.Text[0] = "T";
    ImporterDepuisPressePapier(table, text);
    return table;
}

TEST(TableExchange, PastedTextMayHaveAnyLineEnding)
{
    for (const QString ending : {"\r\n", "\n", "\r"}) {
        // The table has two columns, so the third pasted cell is dropped. Each exported cell ends
        // in a tab and each row in a carriage return.
        EXPECT_EQ(TextePourPressePapier(pastedTable(2, 2, "a\tb\tlost" + ending + "c\td"), true),
                  "T\ra\tb\t\rc\td\t\r");
    }
}

TEST(TableExchange, TheLinesOfACellAreChainedOrTakeARowEach)
{
    TTableau table = pastedTable(2, 1, "x\tz");
    // A second paste adds a line under x in the same cell instead of replacing it.
    ImporterDepuisPressePapier(table, "y");
    const QString path = test::scratchPath("table.csv");
    ExporterCSV(table, path, false, false);
    // Each line takes a row here, so z is not repeated beside y. The second export writes the
    // title and chains x and y with a space.
    EXPECT_EQ(readTextFile(path).remove('\r'), "x;z;\ny;;\n");
    ExporterCSV(table, path, true, true);
    EXPECT_EQ(readTextFile(path).remove('\r'), "T\nx y;z;\n");
}

TEST(TableExchange, NumbersBecomeNumberCellsUnlessTextIsForced)
{
    const TTableau table = pastedTable(4, 1, "007\t12.5\t12,5\t");
    Workbook workbook;
    ExporterOExport(table, workbook, {}, true, true, "typed");
    ExporterOExport(table, workbook, {.ForcerFormatTexte = true}, false, true, "forced");
    const Worksheet& typed = workbook.sheets[0];
    // The empty fourth column is not counted. A comma is not read as a decimal sign, so 12,5 stays
    // text while 12.5 becomes a number.
    EXPECT_EQ(typed.columnCount, 3);
    EXPECT_EQ(typed.cell(0, 0)->number, 7);
    EXPECT_EQ(typed.cell(1, 0)->number, 12.5);
    EXPECT_EQ(typed.cell(2, 0)->text, "12,5");
    EXPECT_EQ(workbook.sheets[1].cell(0, 0)->text, "007");
}

TEST(TableExchange, MergedTablesFollowEachOther)
{
    TTableau merged;
    AjouterDansTableau(pastedTable(1, 3, "h\na\nb"), merged, true);
    AjouterDansTableau(pastedTable(1, 3, "h\nc\nd"), merged, true);
    // The first row of both tables, h, is left out as a heading, and an empty row parts the two
    // blocks.
    EXPECT_EQ(TextePourPressePapier(merged, false).remove('\t'), "a\rb\r\rc\rd\r\r\r");
}

TEST(TableExchange, ATableBecomesAReportWithValidColumnNames)
{
    TTabString report;
    // The limit is checked before anything is written, so the refused report is still empty.
    EXPECT_THAT([&] { DupliquerDansTabString(pastedTable(25, 2, {}), report, {}); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("a plus de 24 colonnes")));
    EXPECT_TRUE(report.Ligne.empty());

    const QStringList replaced =
        DupliquerDansTabString(pastedTable(2, 2, "12\tPrix unitaire\na\tb"), report, {});
    // A bare number is no valid title and becomes C1. The underscore put into Prix unitaire is not
    // reported as a replacement.
    EXPECT_EQ(replaced.join('|'),
              "Colonne 1: Titre modifié ( Nombre entier ): Ancien titre: 12,Nouveau titre: C1");
    EXPECT_EQ(report.TitreCol[2], "Prix_unitaire");
    ASSERT_EQ(report.Ligne.size(), 1U);
    EXPECT_EQ(report.Ligne[0].Cell[2], "b");
}

TEST(TableExchange, AReportWritesItsTitlesInUseAndAllItsFields)
{
    TTabString report;
    report.NbColonne = 2;
    report.TitreCol[1] = "Repère";
    report.TitreCol[2] = "Qté";
    report.Ligne.emplace_back().Cell[1] = "KM1";
    // Two titles are written but all 24 fields of the row: KM1 and 23 empty ones, hence 23 tabs.
    EXPECT_EQ(TextePourPressePapier(report), "Repère\tQté\rKM1" + QString(23, '\t') + '\r');
}

} // namespace
} // namespace quimbel
