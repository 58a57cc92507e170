/*
 * Checks a table of cells from its geometry through its editing to its text block. The table cases
 * build a grid whose cells hold their own first position, change it through the editing functions
 * and read the cells or the bounding box back, so a cell that moved is known by its text. The file
 * cases read a written block, compare its fields, demand the same text back, then damage it. The
 * last case covers a report table made of numbered text columns.
 */
#include "core/model/object/centring.h"
#include "core/model/object/fonts.h"
#include "core/model/table/string_table.h"
#include "core/model/table/table_grid.h"
#include "core/model/table/table_style.h"
#include "support/foundation/test_environment.h"
#include "support/model/block_text.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// Cells of 1000 by 500 from (400, 400), each showing its first position, such as "B2".
TTableau grid(int columns, int rows)
{
    TTableau table(2);
    table.Origine = {400, 400};
    table.DefinirTableau(columns, rows, 1000, 500);
    for (TCase& cell : table.ListCase)
        cell.ZText.Line = {cell.TexteInfoPosition(2)};
    table.Positionner();
    return table;
}

// Goes row by row with a comma between cells and a slash between rows, so empty cells still show:
// an empty row of two cells gives ",".
QString contents(const TTableau& table)
{
    QStringList rows;
    for (int row = 0; row < table.Ligne.Nombre; ++row) {
        QStringList cells;
        for (int column = 0; column < table.Colonne.Nombre; ++column)
            cells << table.CaseALaPos(column, row)->TexteExport();
        rows << cells.join(',');
    }
    return rows.join('/');
}

const TTraitStyle thickRed{.ColorT = clRed, .Width = 70};

const QString oneCellTable = R"(¤#TableauNbCase¤
1
¤#TableauAutre¤
3·400·800·1·2·1·0·
400·1300·Pièces··3·0·Arial·400·0·0·0·-1·0·0··0··0·
1·
2000·
1·
500·
0·50·0·0·1·16777215·
255·20·1·0·1·16777215·
0·
¤#TableauCase0¤
0·0·10·20·30·40·2·0·
440·880·3·0·Arial·200·0·0·1·1·0··10 Ω·1 %·
400·800·2400·800·3·2·0·50·0·0·1·16777215·0·0·
400·1300·2400·1300·3·2·0·50·0·0·1·16777215·0·0·
2400·800·2400·1300·3·2·0·50·0·0·1·16777215·0·0·
400·800·400·1300·3·2·0·50·0·0·1·16777215·0·0·
)";

TEST(Table, CellsLieOnTheGridAndPlaceTheirText)
{
    TTableau table = grid(3, 2);
    TCase& cell = *table.CaseBD();
    // Columns and rows count from 0: column 2 starts at 400 + 2 * 1000 = 2400 and row 1 at 400 +
    // 500 = 900.
    EXPECT_EQ(cell.CalculerTaille(), (TTaille{2400, 900, 3400, 1400}));
    EXPECT_EQ(cell.Bordure.G.A2, (TPoint{2400, 1400}));

    cell.ZText.Line = {"a", "b"};
    cell.ZText.Police.Haut = 200;
    cell.Marge = {10, 20, 30, 40};
    // The margins above run top, bottom, right, left. Two lines of 200 are 400 high, so the top
    // left anchor is (2400 + 40, 900 + 10) and the bottom right one (3400 - 30, 1400 - 20 - 400).
    // Centring leaves the margins out: 2900 is the middle across and 950 is 1150 - 200.
    for (const auto& [across, down, anchor] :
         {std::tuple(alignLeft, TAlignV::avHaut, TPoint{2440, 910}),
          std::tuple(alignCentre, TAlignV::avCentre, TPoint{2900, 950}),
          std::tuple(alignRight, TAlignV::avBas, TPoint{3370, 980})}) {
        cell.ZText.AlignH = across;
        cell.AlignV = down;
        cell.PositionnerTexte();
        EXPECT_EQ(cell.ZText.Pos, anchor);
    }
}

TEST(Table, APointOnAnEdgeBelongsToTheCellAfterIt)
{
    TTableau table = grid(3, 2);
    // x = 1400 ends column 0 and starts column 1, while y = 899 is still in row 0. The outer edges
    // at 3400 and 1400 have no cell after them and give null.
    EXPECT_EQ(table.PointDansCase({1400, 899})->Pos, (TPoint{1, 0}));
    EXPECT_EQ(table.PointDansCase({3400, 500}), nullptr);
    EXPECT_EQ(table.PointDansCase({1500, 1400}), nullptr);
}

TEST(Table, RowsAndColumnsComeAndGo)
{
    TTableau table = grid(2, 2);
    InsererLigne(table, 1);
    InsererColonne(table, 2);
    // Index 9 is past the end and changes nothing, whereas the column above was appended because
    // its index equals the count.
    InsererLigne(table, 9);
    EXPECT_EQ(contents(table), "A1,B1,/,,/A2,B2,");
    EXPECT_EQ(table.CalculerTaille(), (TTaille{400, 400, 3400, 1900}));

    SupprimerColonne(table, 0);
    // The first row goes to the end: "B1,/,/B2," becomes ",/B2,/B1,".
    DeplacerTitreColFin(table);
    EXPECT_EQ(contents(table), ",/B2,/B1,");
    EXPECT_THROW(SupprimerLigne(table, 3), Error);
    // Three deletions meet three rows, yet one row remains: the third call leaves the last row in
    // place.
    for (int attempt = 0; attempt < 3; ++attempt)
        SupprimerLigne(table, 0);
    EXPECT_EQ(contents(table), "B1,");
    EXPECT_EQ(table.CalculerTaille(), (TTaille{400, 400, 2400, 900}));
}

TEST(Table, NewCellsTakeBordersFromTheNextAndLooksFromThePrevious)
{
    TTableau table = grid(1, 1);
    ModifierBordure(table, thickRed);
    table.CaseHG()->ZText.Police.Haut = 123;
    InsererLigne(table, 0);
    InsererLigne(table, 2);

    const TCase& above = *table.CaseHG();
    // The new top row takes the line widths of the row below it but not the red colour. No row
    // precedes it, so it does not get the height 123 either.
    EXPECT_EQ(above.Bordure.H.Style, TTraitStyle{.Width = 70});
    EXPECT_EQ(above.Bordure.D.Style.Width, 70);
    EXPECT_EQ(above.Bordure.B.Style.Width, 20);
    EXPECT_NE(above.ZText.Police.Haut, 123);
    // The row added last has a row before it, which gives the font, and none after it, so its
    // borders keep the default style.
    EXPECT_EQ(table.CaseBD()->ZText.Police.Haut, 123);
    EXPECT_EQ(table.CaseBD()->Bordure.D.Style, TTraitStyle());
}

TEST(Table, BothLinesOfAnEdgeTakeAStyle)
{
    TTableau table = grid(2, 3);
    TCase& model = *table.CaseALaPos(0, 1);
    model.Bordure.B.Style = thickRed;
    // Each chosen side takes the model's own style for that side: in column 0 the top lines stay
    // at the default and the bottom lines turn thick. Column 1 is left alone.
    ModifierBordure(table, model, {.H = true, .B = true}, CellScope::Column);
    EXPECT_EQ(table.CaseBD()->Bordure.H.Style, TTraitStyle());
    EXPECT_EQ(table.CaseALaPos(0, 2)->Bordure.B.Style, thickRed);
    EXPECT_EQ(table.CaseHG()->Bordure.H.Style, TTraitStyle());

    // An edge between two cells is held twice, as the right line of one and the left line of the
    // next. A change to one must reach the other, or the neighbours disagree about their shared
    // edge.
    ModifierCaseBordure(table, *table.CaseHG(), TSens::droite, thickRed);
    EXPECT_EQ(table.CaseALaPos(1, 0)->Bordure.G.Style, thickRed);
    ModifierCaseBordure(table, table.CaseBD()->Bordure.H, thickRed);
    EXPECT_EQ(table.CaseALaPos(1, 1)->Bordure.B.Style, thickRed);
}

TEST(Table, TheOutlineHasItsOwnStyle)
{
    TTableau table = grid(2, 2);
    ModifierCadre(table, {.H = true}, thickRed);
    EXPECT_EQ(table.StyleExt, TTraitStyle());
    EXPECT_EQ(table.CaseHG()->Bordure.G.Style, TTraitStyle());

    table.StyleExt = thickRed;
    ModifierStyleExtInt(table);
    const Sides<TDessinDsT>& corner = table.CaseBD()->Bordure;
    // The bottom and right lines of this corner cell lie on the outline and get 70; its top and
    // left lines are inside and stay at 20.
    EXPECT_EQ((Sides<int>{corner.H.Style.Width, corner.B.Style.Width, corner.D.Style.Width,
                          corner.G.Style.Width}),
              (Sides<int>{20, 70, 70, 20}));
}

TEST(Table, TransformsAgreeWithTheBoxAndTheCellUnderAPoint)
{
    TTableau table = grid(2, 2);
    table.Agrandir(2, true, TDirHV::dirHV);
    Centrer(table, {0, 0, 10000, 10000});
    // Doubled, the table is 4000 by 2000, which leaves (10000 - 4000) / 2 = 3000 on the left and
    // (10000 - 2000) / 2 = 4000 above.
    EXPECT_EQ(table.CalculerTaille(), (TTaille{3000, 4000, 7000, 6000}));
    EXPECT_EQ(table.Titre.Text.Pos, (TPoint{3000, 3200}));
    EXPECT_EQ(table.PointDansCase({5000, 5000}), table.CaseBD());
    // The rectangle is given from its bottom right corner and must hold the whole box, so one unit
    // less on the right fails.
    EXPECT_TRUE(table.DansRectangle({7000, 6000}, {3000, 4000}));
    EXPECT_FALSE(table.DansRectangle({6999, 6000}, {3000, 4000}));
}

TEST(Table, FollowsItsFolioAndDescribesItself)
{
    TListTab tables;
    tables.push_back(grid(28, 1)).Titre.Text.Text[0] = "Liste des folios";
    tables.ChangerDeFolio(2, 5);
    EXPECT_EQ(tables[0].CaseBD()->Bordure.G.Folio, 5);
    EXPECT_EQ(tables[0].CaseBD()->TexteInfoPosition(1), "Colonne 28 ( AB ) Ligne 1");
    EXPECT_EQ(tables[0].TexteInfo(1), "Tableau: Liste des folios, 28 colonnes,  1 ligne");

    tables[0].CaseHG()->ZText.Police.Nom = "Introuvable";
    const TListPoliceAbsente missing = VerifierPoliceAbs(tables);
    ASSERT_EQ(missing.size(), 1U);
    EXPECT_EQ(missing[0].InfoSup, "Case[0,0]: A1");
}

TEST(TableFile, ReadsItsBlockAndWritesItBack)
{
    auto table = test::readBlock<TTableau>(oneCellTable);
    EXPECT_EQ(table.NatureObjet, TNatureObjet::noZV_Nomenclature);
    EXPECT_EQ(table.OrigineBD(), (TPoint{2400, 1300}));
    EXPECT_EQ(table.CaseHG()->Marge, (Sides<int>{10, 20, 30, 40}));
    EXPECT_EQ(table.CaseHG()->TexteExport('|'), "10 Ω|1 %");
    EXPECT_EQ(test::writtenBlock(table), oneCellTable);
    EXPECT_EQ(test::readBlock<TTableau>(test::writtenBlock(grid(4, 3))), grid(4, 3));
}

TEST(TableFile, TakesNoCellFromTheNextTableWhateverItsCountSays)
{
    // The count claims two thousand million cells, but reading stops at the one cell of the first
    // table and takes none from the table that follows.
    const QString first = QString(oneCellTable).replace("NbCase¤\n1", "NbCase¤\n2000000000");
    EXPECT_EQ(test::readBlock<TTableau>(first + test::writtenBlock(grid(2, 2))).ListCase.size(),
              1U);
}

TEST(TableFile, RefusesMissingSizesAndSizesOrCellsThatDoNotFitTheGrid)
{
    // The damages are, in turn, a column count without as many widths, a cell in column 1 of a
    // grid that has column 0 alone, and a section of sizes under another name.
    for (const auto& [sound, damaged] :
         {std::pair("1·\n2000·", "2000000000·\n2000·"), std::pair("0·0·10·", "1·0·10·"),
          std::pair("#TableauAutre¤", "#TableauAutrement¤")})
        EXPECT_THROW(test::readBlock<TTableau>(QString(oneCellTable).replace(sound, damaged)),
                     FormatError);
}

TEST(StringTable, RowsHaveAllTheirTextsAndColumnsOnlyThoseInUse)
{
    TTabString report;
    report.NbColonne = 2;
    report.LargeurColonneDefaut(3000);
    report.TitreCol[1] = "Repère";
    EXPECT_EQ(report.LargeurTotale(), 6000);
    EXPECT_EQ(report.HasTitreColonneVide(), 2);

    TLigne row;
    EXPECT_TRUE(row.IsVide());
    row.Cell[1] = "a";
    row.Cell[24] = "z";
    // Cells are numbered from 1 to 24, so a row has 23 separators even when the cells between are
    // empty.
    EXPECT_EQ(row.TexteCSV(), "a" + QString(23, ';') + "z");
    EXPECT_THROW(row.Cell[25], Error);
}

} // namespace
} // namespace quimbel
