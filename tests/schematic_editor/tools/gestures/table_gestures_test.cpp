/*
 * Covers tables from placing and importing to resizing, editing, copying formats and deleting. The
 * rows at the end go through the Gestures contract, and most of them start from one small table
 * whose geometry the expected numbers rest on. The tests in between look at what that contract
 * does not: cursors, the state during a drag, remembered dialog values and cancelled dialogs.
 * Menus, dialogs and messages are announced before the mouse or command step that opens them.
 */
#include "gesture.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/model/table/table_style.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

namespace quimbel::zarvel {

namespace {

TSchema sheetWithTable()
{
    TTableau table;
    table.Origine = {4000, 4000};
    // Two columns of 4000 and two rows of 2000 from {4000, 4000}: the inner edges lie at x 8000
    // and y 6000, the far corner at {12000, 8000}. The points used in the rows and tests below
    // follow from this.
    table.DefinirTableau(2, 2, 4000, 2000);
    TSchema schema = Sketch();
    schema.ListTab.push_back(table);
    return schema;
}

// Checks the top left corner, the width of the first column and the bottom right corner. Together
// they show which edge gave way: a wider last column moves `end` but not `firstWidth`.
auto tableIs(TPoint origin, int firstWidth, TPoint end)
{
    return [=](const TSchema& schema) {
        ASSERT_EQ(schema.ListTab.size(), 1);
        EXPECT_EQ(schema.ListTab[0].Origine, origin);
        EXPECT_EQ(schema.ListTab[0].Colonne.LDim[0], firstWidth);
        EXPECT_EQ(schema.ListTab[0].OrigineBD(), end);
    };
}

Gesture placedTable()
{
    const auto begin = [](Gestures& user) {
        // The dialog comes up as soon as the command runs, before there is a table to place. Its
        // values are accepted as they stand, which is where the 3200 wide column and the far
        // corner {10400, 9000} come from.
        test::expectDialog("Dlg145", [](test::Ui& ui) {
            ui.gallery("table_new");
            EXPECT_TRUE(ui.ok());
        });
        user.run(Cmd::Table);
        user.moveTo({4000, 4000});
    };
    return {"Place", []() -> TSchema { return Sketch(); }, begin,
            [](Gestures& user) {
                user.click({4000, 4000});
            },
            tableIs({4000, 4000}, 3200, {10400, 9000})};
}

// Picks `item` from the menu of the first cell, lets `drive` fill in `dialog` and accepts it.
// begin only chooses the tool, as everything else happens within the right click. In the CellWidth
// row 60 in the dialog becomes a width of 6000; in the Scale row a factor of 2 turns both columns
// into 8000, so the table ends at 4000 + 16000 = 20000.
Gesture modifiedTable(std::string name, QString item, QString dialog,
                      std::function<void(test::Ui&)> drive,
                      std::function<void(const TSchema&)> check)
{
    const auto end = [=](Gestures& user) {
        test::expectMenu(item);
        test::expectDialog(dialog, [=](test::Ui& ui) {
            drive(ui);
            ui.gallery("table_" + dialog);
            EXPECT_TRUE(ui.ok());
        });
        user.press({6000, 5000}, Qt::RightButton);
        user.release({6000, 5000}, Qt::RightButton, {});
    };
    return {name, sheetWithTable, [](Gestures& user) { user.run(Cmd::Modify); }, end, check};
}

Gesture importedTable()
{
    const auto begin = [](Gestures& user) {
        // The folder and its file are deleted when begin returns, so the import has to read the
        // workbook while run() is still going. That is also why the dialog answer may capture
        // `folder` by reference.
        const QTemporaryDir folder;
        Workbook workbook;
        // Positions count from 0. One filled cell at 2, 1 is expected to give three columns and
        // two rows, hence the six cells in the check.
        workbook.addSheet().setCell(2, 1, {.text = "Moteur"});
        writeWorkbook(workbook, folder.filePath("liste.xlsx"));
        test::expectDialog("Dlg145", [&](test::Ui& ui) {
            test::expectChooser(folder.filePath("liste.xlsx"));
            ui.click("BtnImporter").check("CBLien", false);
            ui.gallery("table_import");
            EXPECT_TRUE(ui.ok());
        });
        user.run(Cmd::Table);
    };
    const auto check = [](const TSchema& schema) {
        ASSERT_EQ(schema.ListTab.size(), 1);
        ASSERT_EQ(schema.ListTab[0].ListCase.size(), 6U);
        EXPECT_EQ(schema.ListTab[0].CaseALaPos(2, 1)->TexteExport(), "Moteur");
    };
    // Borrows the empty sheet and the placing click of placedTable(); only the dialog and the
    // result differ.
    Gesture gesture = placedTable();
    return {"Import", gesture.schematic, begin, gesture.end, check};
}

/// The first cell's text is large and red; the model is taken from it, then given to another cell.
Gesture copiedCellFormat(std::string name, TPoint model, TPoint target,
                         std::function<void(const TSchema&)> check)
{
    const auto sheet = [] {
        TSchema schema = sheetWithTable();
        TCase& first = *schema.ListTab[0].CaseALaPos(0, 0);
        first.ZText.Line = {"Moteur"};
        first.ZText.Police.Haut = 600;
        TTraitStyle red;
        red.Width = 70;
        red.ColorT = clRed;
        ModifierCaseBordure(schema.ListTab[0], first, TSens::bas, red);
        schema.ListTab[0].CaseALaPos(1, 1)->ZText.Line = {"Pompe"};
        schema.ListTab[0].Positionner();
        return schema;
    };
    // Picking the model is part of begin, because it must not count as an edit. Only the click on
    // the target, in end, may change the document.
    const auto begin = [=](Gestures& user) {
        user.run(Cmd::CopyFormat);
        test::expectMessage(QObject::tr("Le modèle est maintenant"));
        user.click(model);
    };
    return {std::move(name), sheet, begin, [=](Gestures& user) { user.click(target); }, check};
}

Gesture clearedTable()
{
    const auto end = [](Gestures& user) {
        test::expectMenu("Effacer le tableau");
        test::expectMessage("Ce tableau va être effacer", Answer::Yes);
        user.press({6000, 5000}, Qt::RightButton);
        user.release({6000, 5000}, Qt::RightButton, {});
    };
    const auto sheet = [] {
        TSchema schema = sheetWithTable();
        // Gives the command something to remove; every gesture must change the saved text.
        schema.ListTab[0].CaseALaPos(1, 1)->ZText.Line = {"Pompe"};
        return schema;
    };
    return {"Clear", sheet, [](Gestures& user) { user.run(Cmd::Modify); }, end,
            [](const TSchema& schema) {
                const TTableau& table = schema.ListTab[0];
                // Clearing takes the text but leaves the grid: still four cells and the same far
                // corner.
                EXPECT_TRUE(table.CaseALaPos(1, 1)->IsVide());
                EXPECT_EQ(table.ListCase.size(), 4U);
                EXPECT_EQ(table.OrigineBD(), TPoint(12000, 8000));
            }};
}

Gesture typedTable()
{
    const auto end = [](Gestures& user) {
        test::expectMenu("Editer le tableau...");
        test::expectDialog("Dlg181", [&](test::Ui& ui) {
            // QTableWidget takes row before column while CaseALaPos takes column before row, so
            // item(1, 0) is checked below as CaseALaPos(0, 1).
            QApplication::activeModalWidget()->findChild<QTableWidget*>("NG")->item(1, 0)->setText(
                "Moteur");
            ui.gallery("table_grid");
            EXPECT_TRUE(ui.ok());
        });
        user.press({6000, 5000}, Qt::RightButton);
        user.release({6000, 5000}, Qt::RightButton, {});
    };
    return {"Grid", sheetWithTable, [](Gestures& user) { user.run(Cmd::Modify); }, end,
            [](const TSchema& schema) {
                EXPECT_EQ(schema.ListTab[0].CaseALaPos(0, 1)->TexteExport(), "Moteur");
            }};
}

} // namespace

// Goes over the corners, sides and inner edges of the table and reads the cursor after each move.
TEST_F(ZarvelTest, TheMoveToolShowsWhichEdgeOfATableItHolds)
{
    open(sheetWithTable());
    run(Cmd::Move);
    const auto shapeAt = [this](TPoint point) {
        moveTo(point);
        return window().view().viewport()->cursor().shape();
    };
    EXPECT_EQ(shapeAt({4000, 4000}), Qt::SizeFDiagCursor);
    EXPECT_EQ(shapeAt({12000, 4000}), Qt::SizeBDiagCursor);
    // This point lies on the right side and at the end of the inner row edge; the side wins.
    EXPECT_EQ(shapeAt({12000, 6000}), Qt::SizeHorCursor);
    EXPECT_EQ(shapeAt({8000, 5000}), Qt::SizeHorCursor);
    EXPECT_EQ(shapeAt({6000, 6000}), Qt::SizeVerCursor);
    // Inside a cell the whole table is held. Qt reports BitmapCursor for a cursor made from a
    // picture.
    EXPECT_EQ(shapeAt({6000, 5000}), Qt::BitmapCursor);
}

TEST_F(ZarvelTest, AResizedTableStaysAsItIsUnderARedOutlineUntilReleased)
{
    open(sheetWithTable());
    const QString before = savedText();
    run(Cmd::Move);
    press({12000, 5000});
    moveTo({16000, 5000});
    // The pointer is 4000 further right, yet the table itself must not change before the release.
    EXPECT_EQ(savedText(), before);
    photograph("table_resize_ghost");
    release({16000, 5000});
    EXPECT_EQ(schema().ListTab[0].OrigineBD(), TPoint(16000, 8000));
}

TEST_F(ZarvelTest, ANewTableStartsFromTheLastOneOfItsWindow)
{
    open();
    test::expectDialog("Dlg145", [](test::Ui& ui) {
        ui.type("EditTit", "Moteurs").type("SNLig", "3");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::Table);
    click({4000, 4000});
    // Leaves the placing tool, so that the second run of the command starts afresh.
    key(Qt::Key_Escape);
    test::expectDialog("Dlg145", [](test::Ui& ui) {
        EXPECT_EQ(ui.text("EditTit"), "Moteurs");
        EXPECT_EQ(ui.text("SNLig"), "3");
        // Cancelled, so the count below still finds only the first table.
        ui.cancel();
    });
    run(Cmd::Table);
    ASSERT_EQ(schema().ListTab.size(), 1);
    EXPECT_EQ(schema().ListTab[0].Titre.Text.Text[0], "Moteurs");
}

TEST_F(ZarvelTest, AClickOnATablesOutlineOpensACellOfThatTable)
{
    TSchema schema = sheetWithTable();
    TTableau other;
    other.Origine = {4000, 12000};
    other.DefinirTableau(2, 2, 4000, 2000);
    // Every cell gets the same text, so the heading identifies the table whichever of its cells
    // the click opens.
    for (TCase& cell : other.ListCase)
        cell.ZText.Line = {"Autre"};
    other.Positionner();
    schema.ListTab.push_back(other);
    open(schema);
    run(Cmd::Modify);
    // Filling a local by reference works because the dialog is answered before click() returns.
    const auto headingAfterClick = [this](TPoint at) {
        QString heading;
        test::expectDialog("Dlg144", [&](test::Ui& ui) {
            heading = ui.text("LabInfo");
            ui.cancel();
        });
        click(at);
        return heading;
    };
    EXPECT_THAT(headingAfterClick({6000, 5000}).toStdString(), testing::EndsWith("[ vide ]"));
    // x 12000 is the right side of the second table, which spans {4000, 12000} to {12000, 16000}.
    EXPECT_THAT(headingAfterClick({12000, 13000}).toStdString(), testing::EndsWith("Autre"));
}

TEST_F(ZarvelTest, CancellingATableDialogLeavesTheDocumentAsItWas)
{
    open(sheetWithTable());
    const QString before = savedText();
    run(Cmd::Modify);
    // Makes a real change in the dialog before cancelling it, so an edit applied too early shows
    // up in the saved text. The three calls share one open document, and the menu item printed on
    // failure tells them apart.
    const auto cancelled = [this, before](const QString& item, const QString& dialog,
                                          std::function<void(test::Ui&)> drive) {
        test::expectMenu(item);
        test::expectDialog(dialog, [=](test::Ui& ui) {
            drive(ui);
            ui.cancel();
        });
        press({6000, 5000}, Qt::RightButton);
        release({6000, 5000}, Qt::RightButton, {});
        EXPECT_EQ(savedText(), before) << item.toStdString();
    };
    cancelled("Modifier la case...", "Dlg144",
              [](test::Ui& ui) { ui.type("Memo", "Moteur").click("BitBtn5"); });
    cancelled("Modifier le tableau...", "Dlg145",
              [](test::Ui& ui) { ui.click("RBl6").type("SNl6", "3").check("CBT"); });
    cancelled("Editer le tableau...", "Dlg181",
              [](test::Ui& ui) { ui.get<QTableWidget>("NG").item(0, 0)->setText("Moteur"); });
}

// The drag rows follow from the two by two table. Its top left corner pulled out by 2000 widens
// the first column to 6000 while the far corner stays. The right side changes only the last
// column, which can shrink to nothing: dragged to x 2000, the side stops at 8000. An inner edge
// stops at the next one: the column edge dragged to 16000 halts at 12000, giving a first column of
// 8000 in a table of the same size.
INSTANTIATE_TEST_SUITE_P(
    Tables, Gestures,
    testing::Values(
        placedTable(), typedTable(), importedTable(),
        dragGesture("Move", sheetWithTable, {6000, 4800}, {8000, 6800},
                    tableIs({6000, 6000}, 4000, {14000, 10000})),
        dragGesture("Corner", sheetWithTable, {4000, 4000}, {2000, 2000},
                    tableIs({2000, 2000}, 6000, {12000, 8000})),
        dragGesture("RightSideWidensLastColumn", sheetWithTable, {12000, 5000}, {14000, 5000},
                    tableIs({4000, 4000}, 4000, {14000, 8000})),
        dragGesture("RightSideStopsAtNothing", sheetWithTable, {12000, 5000}, {2000, 5000},
                    tableIs({4000, 4000}, 4000, {8000, 8000})),
        dragGesture("RowEdgeStopsAtTheRowBelow", sheetWithTable, {6000, 6000}, {6000, 9800},
                    tableIs({4000, 4000}, 4000, {12000, 8000})),
        clearedTable(),
        copiedCellFormat("CellTextFormat", {5000, 4600}, {8800, 6400},
                         [](const TSchema& schema) {
                             // Both clicks fall inside cells, on their text, so the text height is
                             // what gets copied.
                             EXPECT_EQ(schema.ListTab[0].CaseALaPos(1, 1)->ZText.Police.Haut, 600);
                         }),
        copiedCellFormat("CellBorderFormat", {6000, 6000}, {10000, 8000},
                         [](const TSchema& schema) {
                             const TTableau& table = schema.ListTab[0];
                             // Here the clicks lie on the bottom edges of the two cells, at y 6000
                             // and y 8000, so the border style is copied instead.
                             EXPECT_EQ(table.CaseALaPos(1, 1)->Bordure.B.Style.ColorT, clRed);
                         }),
        dragGesture("InnerEdgeStops", sheetWithTable, {8000, 4800}, {16000, 4800},
                    tableIs({4000, 4000}, 8000, {12000, 8000})),
        modifiedTable(
            "CellWidth", "Modifier la case...", "Dlg144",
            [](test::Ui& ui) { ui.type("SNX", "60"); }, tableIs({4000, 4000}, 6000, {14000, 8000})),
        modifiedTable(
            "Scale", "Modifier le tableau...", "Dlg145",
            [](test::Ui& ui) { ui.click("RBDim1").check("CBDimCol").type("SN100Col", "2"); },
            tableIs({4000, 4000}, 8000, {20000, 8000})),
        deleteGesture("Delete", sheetWithTable, {6000, 5000}, "Supprimer le tableau",
                      [](const TSchema& schema) { EXPECT_EQ(schema.ListTab.size(), 0); })),
    [](const auto& row) { return row.param.name; });

} // namespace quimbel::zarvel
