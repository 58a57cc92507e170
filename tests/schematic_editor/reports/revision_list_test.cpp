/*
 * Tests the revision list dialog and the report it produces. The grid edits a working copy:
 * cancelling or previewing leaves the schema alone, OK writes the revisions without a table, and
 * the generation with BitBtn4 writes both. As the lambda given to expectDialog runs inside the
 * following run call, checks within it see the schema before the dialog closes, and checks after
 * it see the result.
 */
#include "core/editor/dialogs/reports/revision_list_dialog.h"
#include "core/model/document/reports/revision_list.h"
#include "core/widgets/grid/grid.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>

namespace quimbel::zarvel {

using test::expectDialog;
using test::Ui;

class RevisionList : public ZarvelTest {
protected:
    // Column 0 is left alone because it holds the revision number, which the dialog works out from
    // the row's position.
    static void fillRow(TCAOGrid& grid, int row, const QString& date, const QString& author,
                        const QString& subject)
    {
        grid.setText(row, 1, date);
        grid.setText(row, 2, author);
        grid.setText(row, 3, subject);
    }

    /// The texts of the table's cells, row by row.
    QStringList tableRows(const TTableau& table)
    {
        QStringList rows;
        const int columns = table.Colonne.Nombre;
        for (int row = 0; row < table.Ligne.Nombre; ++row) {
            QStringList cells;
            // Cells are stored column after column, so the index is column times row count plus
            // row. In a table of 3 rows, column 1 of row 2 is cell 1 * 3 + 2 = 5.
            for (int column = 0; column < columns; ++column)
                cells << table.ListCase[column * table.Ligne.Nombre + row].ZText.Line.join(' ');
            rows << cells.join('|');
        }
        return rows;
    }
};

TEST_F(RevisionList, LettersFollowADeletedRowAndOnlyTheGenerationWritesTheRevisions)
{
    open(Sketch(1));
    expectDialog("Dlg130", [&](Ui& ui) {
        auto& grid = ui.get<TCAOGrid>("CAOGrid");
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(grid.cell(0, 0)->text(), "1");
        ui.check("CBRevL");
        ui.click("SB1").click("SB1");
        ASSERT_EQ(grid.rowCount(), 3);
        fillRow(grid, 0, "02/03/2026", "Anne", "Création");
        fillRow(grid, 1, "09/03/2026", "Bruno", "Moteurs");
        fillRow(grid, 2, "16/03/2026", "Chloé", "Borniers");
        // Clicking a cell makes its row the current one, and SB3 deletes that row. Bruno's B
        // disappears and Chloé moves up from C to B, so letters belong to positions and not to
        // revisions.
        ui.clickCell("CAOGrid", 1, 2).click("SB3");
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.cell(0, 0)->text(), "A");
        EXPECT_EQ(grid.cell(1, 0)->text(), "B");
        EXPECT_EQ(grid.cell(1, 2)->text(), "Chloé");

        ui.choose("CBo1", "Numéro de la révision ( A, B, C... )").click("RB100");
        expectDialog("Dlg173", [](Ui& preview) {
            EXPECT_EQ(preview.text("LabI5"), "Nombre de tableau Liste des révisions: 1");
            preview.cancel();
        });
        ui.click("SpeedButton1");
        // The preview has just counted one table, yet the schema still has no revision: it was
        // built from the grid alone.
        EXPECT_TRUE(schema().ListRev.empty());

        ui.click("BitBtn5");
        // A row on the clipboard holds every field of the report, used or not.
        EXPECT_EQ(QApplication::clipboard()->text().replace(QRegularExpression("\t+\r"), "\r"),
                  "Numéro\tDate\tAuteur\tObjet\rA\t02/03/2026\tAnne\tCréation\r"
                  "B\t16/03/2026\tChloé\tBorniers\r");
        EXPECT_TRUE(schema().ListRev.empty());
        ui.gallery("revision_list");
        ui.click("BitBtn4");
    });
    run(Cmd::RevisionList);

    ASSERT_EQ(schema().ListRev.size(), 2);
    EXPECT_EQ(schema().ListRev[1].Auteur, "Chloé");
    ASSERT_EQ(schema().ListTab.Nombre(TNatureObjet::noZV_ListeRevision), 1);
    EXPECT_EQ(tableRows(schema().ListTab.front()),
              QStringList({"Numéro|Date|Auteur|Objet", "A|02/03/2026|Anne|Création",
                           "B|16/03/2026|Chloé|Borniers"}));
    photograph("revision_table");
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Liste des révisions");
    // A single undo takes back both the revisions and the table, so the generation has to remain
    // one step in the history.
    window().history().undo();
    EXPECT_TRUE(schema().ListRev.empty());
    EXPECT_TRUE(schema().ListTab.empty());
}

TEST_F(RevisionList, OkDropsRowsWithoutADateAndCancelKeepsTheRevisions)
{
    TSchema schematic = Sketch(1);
    schematic.ListRev.push_back({.Date = "01/01/2026", .Auteur = "Anne", .Objet = "Création"});
    open(schematic);
    expectDialog("Dlg130", [](Ui& ui) {
        fillRow(ui.get<TCAOGrid>("CAOGrid"), 0, "", "Anne", "Effacée");
        ui.cancel();
    });
    run(Cmd::RevisionList);
    ASSERT_EQ(schema().ListRev.size(), 1);

    expectDialog("Dlg130", [](Ui& ui) {
        auto& grid = ui.get<TCAOGrid>("CAOGrid");
        ui.click("SB1");
        fillRow(grid, 0, "", "Anne", "Sans date");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::RevisionList);
    ASSERT_EQ(schema().ListRev.size(), 1);
    EXPECT_TRUE(schema().ListTab.empty());
    // Row 0 was Anne's revision and lost its date, so it is dropped. The one that remains is the
    // row SB1 appended, which has a date without one being typed here and an empty author. Had SB1
    // inserted at the top, Anne's row would have survived instead.
    EXPECT_EQ(schema().ListRev[0].Auteur, "");
}

TEST_F(RevisionList, PutsTitlesBelowOnTheVisibleFolioAtItsOriginAndAStrictRowCountPadsTheTable)
{
    TSchema schematic = Sketch(1);
    schematic.ListRev.push_back({.Date = "01/01/2026", .Auteur = "Anne", .Objet = "Création"});
    schematic.ListRev.push_back({.Date = "08/01/2026", .Auteur = "Bruno", .Objet = "Moteurs"});
    open(schematic);
    expectDialog("Dlg130", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("CBTitre1"));
        EXPECT_TRUE(ui.isChecked("RB100"));
        EXPECT_TRUE(ui.isChecked("RB200"));
        EXPECT_EQ(ui.text("RB310"), "Imposée  (maximum)");
        EXPECT_EQ(ui.text("RB320"), "Imposé (strict)");
        EXPECT_EQ(ui.text("Button6"), "Paramètre...");
        // The strict count includes the title row: 5 rows are 1 title, 2 revisions and 2 empty
        // ones. An empty row of four columns reads "|||" once joined.
        ui.click("RB320").type("SNLigne", "5").click("BitBtn4");
    });
    run(Cmd::RevisionList);

    ASSERT_EQ(schema().ListTab.Nombre(TNatureObjet::noZV_ListeRevision), 1);
    const TTableau& table = schema().ListTab.front();
    EXPECT_EQ(schema().folioCount(), 1);
    EXPECT_EQ(table.Folio, 0);
    // The title row, both revisions, then empty rows up to the number imposed.
    EXPECT_EQ(tableRows(table),
              QStringList({"Numéro|Date|Auteur|Objet", "1|01/01/2026|Anne|Création",
                           "2|08/01/2026|Bruno|Moteurs", "|||", "|||"}));
}

TEST_F(RevisionList, NumbersOnTwoDigitsAndLettersPastZ)
{
    // The argument is an index from zero, so 8 gives "9". Letters run out at index 25, and index
    // 26 carries on with two letters.
    EXPECT_EQ(revisionNumber(8, false), "9");
    EXPECT_EQ(revisionNumber(25, true), "Z");
    EXPECT_EQ(revisionNumber(26, true), "AA");
    TSchema schematic = Sketch(1);
    // Ten revisions are the fewest that show both cases: index 8 is padded to "09" and index 9 is
    // "10" as it stands. Cell[1] is the report's first column.
    for (int index = 0; index < 10; ++index)
        schematic.ListRev.push_back({.Date = "d"});
    ReportColumnsSettings columns;
    columns.columns = {{.content = int(RevisionContent::numeroDeuxChiffres)}};
    TTabString report;
    ListeRevisions(schematic, columns, report);
    ASSERT_EQ(report.Ligne.size(), 10);
    EXPECT_EQ(report.Ligne[8].Cell[1], "09");
    EXPECT_EQ(report.Ligne[9].Cell[1], "10");
}

} // namespace quimbel::zarvel
