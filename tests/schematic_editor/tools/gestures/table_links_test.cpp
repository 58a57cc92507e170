/*
 * Checks that a table's cell links can be rewritten from the table's own dialog, which opens the
 * links dialog on top of itself. The test builds a workbook and a schematic linked to it in the
 * scratch folder, then goes through both dialogs twice: first leaving the table dialog by Cancel,
 * then by OK. The text saved before the first pass is the yardstick for both Cancel and undo.
 */
#include "core/formats/workbook/workbook_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTabWidget>

namespace quimbel::zarvel {

namespace {

/// A table whose first cell and a text of the folio both show B12 of the sheet "Tarif".
void openLinkedTable()
{
    Workbook workbook;
    workbook.addSheet("Notes").appendRow({{"Armoire"}});
    Worksheet& prices = workbook.addSheet("Tarif");
    // setCell counts the column, then the row, both from zero: (1, 11) is B12 and (2, 2) is C3.
    prices.setCell(1, 11, {"12"});
    prices.setCell(2, 2, {"7"});
    writeWorkbook(workbook, test::scratchPath("tarif.xlsx"));
    TTableau table;
    table.Origine = {4000, 4000};
    table.DefinirTableau(2, 2, 4000, 2000);
    table.CaseALaPos(0, 0)->ZText.Line = {"#Tarif#B12"};
    table.Positionner();
    TSchema schema = Sketch().text("#Tarif#B12", {4000, 12000});
    schema.ListTab.push_back(table);
    schema.LiaisonXLS = {true, "tarif.xlsx", TNatureLiaisonXLS::nxlsPermanente,
                         TEmplacementXLS::exlsSchema};
    writeSchematic(schema, test::scratchPath("tableau lié.kvs"));
}

/// Imposes the sheet, the column and the line of C3 on the links of this table alone.
void imposeC3OnTheTable(test::Ui& links)
{
    constexpr int imposeMode = 1;
    links.click("BitBtn5").check("CB40a");
    // Each part names a check box and its combo: "Fe" gives CBFe and CBoFe.
    for (const QString part : {"Fe", "Co", "Li"})
        links.check("CB" + part).choose("CBo" + part, imposeMode);
    links.get<QTabWidget>("PCImport").setCurrentIndex(1);
    links.clickCell("Grid2", 2, 2);
}

} // namespace

TEST_F(ZarvelTest, TheTableDialogRewritesItsLinksThroughTheLinksDialog)
{
    openLinkedTable();
    ASSERT_TRUE(frame().files().open(test::scratchPath("tableau lié.kvs")));
    const QString before = savedText();
    run(Cmd::Modify);
    // Each answer is registered before the click that opens its dialog. The links dialog is
    // accepted in both passes, so accept varies the table dialog alone: cancelling it must drop
    // links already accepted underneath.
    const auto throughTableDialog = [this](bool accept) {
        test::expectMenu("Modifier le tableau...");
        test::expectDialog("Dlg145", [accept](test::Ui& ui) {
            test::expectDialog("Dlg170ZV", [](test::Ui& links) {
                imposeC3OnTheTable(links);
                EXPECT_TRUE(links.ok());
            });
            ui.click("BtnLiaison");
            ui.gallery("table_links");
            if (accept)
                EXPECT_TRUE(ui.ok());
            else
                ui.cancel();
        });
        press({6000, 5000}, Qt::RightButton);
        release({6000, 5000}, Qt::RightButton, {});
    };

    throughTableDialog(false);
    EXPECT_EQ(savedText(), before);

    throughTableDialog(true);
    EXPECT_EQ(schema().ListTab[0].CaseALaPos(0, 0)->ZText.Line, QStringList{"#Tarif#C3"});
    // The free text had the same link and keeps B12, since the change was imposed on the table
    // alone.
    EXPECT_EQ(schema().ListT[0].Text[0], "#Tarif#B12");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::zarvel
