#include "gesture.h"

#include "core/formats/workbook/workbook_file.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>

namespace quimbel::zarvel {

namespace {

TSchema sheetWithTable()
{
    TTableau table;
    table.Origine = {4000, 4000};
    table.DefinirTableau(2, 2, 4000, 2000);
    TSchema schema = Sketch();
    schema.ListTab.push_back(table);
    return schema;
}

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

Gesture modifiedTable(std::string name, QString item, QString dialog, QString control, QString text,
                      std::function<void(const TSchema&)> check)
{
    const auto end = [=](Gestures& user) {
        test::expectMenu(item);
        test::expectDialog(dialog, [=](test::Ui& ui) {
            ui.gallery("table_" + dialog);
            EXPECT_TRUE(ui.type(control, text).ok());
        });
        user.press({6000, 5000}, Qt::RightButton);
        user.release({6000, 5000}, Qt::RightButton, {});
    };
    return {name, sheetWithTable, [](Gestures& user) { user.run(Cmd::Modify); }, end, check};
}

Gesture importedTable()
{
    const auto begin = [](Gestures& user) {
        const QTemporaryDir folder;
        Workbook workbook;
        workbook.addSheet().setCell(2, 1, {.text = "Moteur"});
        writeWorkbook(workbook, folder.filePath("liste.xlsx"));
        test::expectDialog("Dlg145", [&](test::Ui& ui) {
            test::expectChooser(folder.filePath("liste.xlsx"));
            ui.click("BtnImporter");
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
    Gesture gesture = placedTable();
    return {"Import", gesture.schematic, begin, gesture.end, check};
}

Gesture typedTable()
{
    const auto end = [](Gestures& user) {
        test::expectMenu("Editer le tableau...");
        test::expectDialog("Dlg181", [&](test::Ui& ui) {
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

INSTANTIATE_TEST_SUITE_P(
    Tables, Gestures,
    testing::Values(placedTable(), typedTable(), importedTable(),
                    dragGesture("Move", sheetWithTable, {6000, 4800}, {8000, 6800},
                                tableIs({6000, 6000}, 4000, {14000, 10000})),
                    dragGesture("Corner", sheetWithTable, {4000, 4000}, {2000, 2000},
                                tableIs({2000, 2000}, 6000, {12000, 8000})),
                    dragGesture("InnerEdgeStops", sheetWithTable, {8000, 4800}, {16000, 4800},
                                tableIs({4000, 4000}, 8000, {12000, 8000})),
                    modifiedTable("CellWidth", "Modifier la case...", "Dlg144", "SNX", "60",
                                  tableIs({4000, 4000}, 6000, {14000, 8000})),
                    modifiedTable("Scale", "Modifier le tableau...", "Dlg145", "SN100Col", "2",
                                  tableIs({4000, 4000}, 8000, {20000, 8000})),
                    deleteGesture("Delete", sheetWithTable, {6000, 5000}, "Supprimer le tableau",
                                  [](const TSchema& schema) {
                                      EXPECT_EQ(schema.ListTab.size(), 0);
                                  })),
    [](const auto& row) { return row.param.name; });

} // namespace quimbel::zarvel
