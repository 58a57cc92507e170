/*
 * Checks how a frame laid over drawn lines becomes a grid of rows and columns, and how texts then
 * fall into its cells. Each test calls definir() with a frame, the drawings and the detection
 * distance; Extraire() and Valide() work on the grid which that call leaves in the object.
 */
#include "core/formats/workbook/workbook.h"
#include "core/model/drawing_import/extracted_table.h"
#include "core/model/text/text.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

// The frames around the drawn table stand 50 to 150 units off its border, well within this
// distance.
constexpr int detection = 400;

TDessinDsT line(TPoint from, TPoint to)
{
    return TDessinDsT(0, TDessinSansTexte::dst_lign, from, to);
}

TDessinDsT frame(TPoint a, TPoint b)
{
    return TDessinDsT(0, TDessinSansTexte::dst_rect, a, b);
}

/// 4 rows of 1000 and 3 columns of 2000 from (1000, 1000), every line from edge to edge.
TListDst drawnTable()
{
    TListDst drawings;
    // Both borders are included, so 4 rows need 5 lines and 3 columns need 4.
    for (int row = 0; row <= 4; ++row)
        drawings.push_back(line({1000, 1000 + row * 1000}, {7000, 1000 + row * 1000}));
    for (int column = 0; column <= 3; ++column)
        drawings.push_back(line({1000 + column * 2000, 1000}, {1000 + column * 2000, 5000}));
    return drawings;
}

TTexte textAt(TPoint position, const QString& shown)
{
    TTexte text;
    text.Pos = position;
    text.Text[0] = shown;
    return text;
}

TEST(ExtractedTable, AFrameAroundADrawnTableSnapsItsGridToTheLines)
{
    TTableauExtrait table;
    // The frame is given from its lower right corner to its upper left one, and Cadre must come
    // out with the smallest coordinates first.
    table.definir(frame({7100, 5150}, {900, 950}), drawnTable(), detection);
    EXPECT_EQ(table.Cadre.A1, (TPoint{900, 950}));
    EXPECT_EQ(table.NbLigne, 4);
    EXPECT_EQ(table.NbColonne, 3);
    ASSERT_EQ(table.LigneH.size(), 3);
    ASSERT_EQ(table.LigneV.size(), 2);
    EXPECT_EQ(table.LigneH[0].A1.Y, 2000);
    // An even division of the frame would put this line at 950 + 3 × 1050 = 4100; 4000 shows that
    // it follows the drawn line.
    EXPECT_EQ(table.LigneH[2].A1.Y, 4000);
    EXPECT_EQ(table.LigneV[1].A2.X, 5000);
}

TEST(ExtractedTable, WithoutLinesTheGridIsEven)
{
    TTableauExtrait table;
    table.definir(frame({0, 0}, {3000, 5000}), {}, detection);
    EXPECT_EQ(table.NbLigne, 5);
    EXPECT_EQ(table.NbColonne, 3);
    EXPECT_EQ(table.LigneH[0].A1.Y, 1000);
    EXPECT_EQ(table.LigneV[1].A1.X, 2000);

    TListDst oneLine;
    oneLine.push_back(line({0, 2500}, {3000, 2500}));
    // The same object is defined again, and nothing of its five earlier rows may remain. A single
    // horizontal line gives no rows at all.
    table.definir(frame({0, 0}, {3000, 5000}), oneLine, detection);
    EXPECT_EQ(table.NbLigne, 0);
    EXPECT_EQ(table.LigneH.size(), 0);
}

TEST(ExtractedTable, TextsGoToTheirCellsAndALineBelongsToTheRowBelow)
{
    TTableauExtrait table;
    table.definir(frame({900, 950}, {7100, 5150}), drawnTable(), detection);
    TListTexte texts;
    texts.push_back(textAt({1500, 1500}, "A1"));
    // Y 2000 is exactly the line between the first two rows, and the text belongs to the lower
    // one.
    texts.push_back(textAt({3500, 2000}, "on the line"));
    texts.push_back(textAt({5500, 4500}, "first"));
    texts.push_back(textAt({5600, 4600}, "last"));
    texts.push_back(textAt({9000, 1500}, "outside"));
    const Workbook workbook = table.Extraire(texts, sheetNameFrom("Tableau - plan.dxf"));
    const Worksheet& sheet = workbook.sheets.at(0);
    EXPECT_EQ(sheet.name, "Tableau - plan.dxf");
    EXPECT_EQ(sheet.cell(0, 0)->text, "A1");
    EXPECT_EQ(sheet.cell(1, 1)->text, "on the line");
    // The column comes first: X 5500 is in column 2 and Y 4500 in row 3. Two texts share this
    // cell, and the later one in the list wins.
    EXPECT_EQ(sheet.cell(2, 3)->text, "last");
    EXPECT_EQ(sheet.rowCount, 4);
}

TEST(ExtractedTable, AnInnerLineOutsideTheFrameMakesItInvalid)
{
    TTableauExtrait table;
    table.definir(frame({900, 950}, {7100, 5150}), drawnTable(), detection);
    EXPECT_TRUE(table.Valide());
    // Both ends move to 6000, past the lower edge of the frame at 5150.
    table.LigneH[1].A1.Y = table.LigneH[1].A2.Y = 6000;
    EXPECT_FALSE(table.Valide());
}

TEST(ExtractedTable, SheetNamesFromFileNamesAreShortAndLegal)
{
    EXPECT_EQ(sheetNameFrom("Tableau - a[1]:b*?/c\\.dxf"), "Tableau - a1bc.dxf");
    // Spreadsheets allow 31 characters in a sheet name, so the 10 + 40 given here are cut.
    EXPECT_EQ(sheetNameFrom("Tableau - " + QString(40, 'x')).size(), 31);
}

} // namespace
} // namespace quimbel
