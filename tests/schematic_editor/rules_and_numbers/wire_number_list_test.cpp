/*
 * Writes the list of wire numbers in two layouts from a two-folio sheet and checks the resulting
 * file, once through a Python reader and once line by line; a last test covers the question raised
 * by an oblique wire. The dialog script runs inside run(), so the path of the written file is
 * taken while the window still exists and the file is read after the command returns.
 */
#include "core/foundation/files/text_file.h"
#include "schematic_editor/dialogs/reports/wire_number_list_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QProcess>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::Ui;
using WireNumberListDialog = ZarvelTest;

/// Q1 on the first folio, its top pin numbered 1 and its bottom pin on a wire with no number;
/// K1 on the second, its top pin numbered 7 and its bottom pin unwired.
Sketch workedSheet()
{
    // The pins give the list its three outcomes: a number, "?" for a wire that bears none, and
    // "Non reliée" for a pin without a wire.
    return Sketch()
        .device("Q1", {4000, 4000}, {4000, 6000})
        .wire({4000, 2000}, {4000, 4000})
        .number("1", {4000, 3000})
        .wire({4000, 6000}, {4000, 8000})
        .on(1)
        .device("K1", {4000, 4000}, {4000, 6000})
        .wire({2000, 4000}, {4000, 4000})
        .number("7", {3000, 4000});
}

Sketch inWorkshop(Sketch sheet)
{
    // The list is named after the document, so a fixed name makes the result predictable:
    // atelier.zv gives "atelier ( Liste des numéros ).txt" or the same with .csv.
    sheet->FileName = test::scratchPath("atelier.zv");
    return sheet;
}

QStringList recordsReadBy(const QString& layout, const QString& path)
{
    QProcess reader;
    reader.start("/usr/bin/python3",
                 {test::sourcePath("schematic_editor/rules_and_numbers/read_wire_number_list.py"),
                  layout, path});
    reader.waitForFinished(60000);
    // A failure is reported with the script's own error output. The check is not a fatal one,
    // since those can only be used in functions that return void.
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

TEST_F(WireNumberListDialog, ListsEveryPinByFolioForAReaderOfTheTextLayout)
{
    open(inWorkshop(workedSheet()));
    const QString before = savedText();
    QString written;
    expectDialog("Dlg151", [&](Ui& ui) {
        ui.click("RB20").check("CBLv").check("CBNumB").click("RB310");
        EXPECT_EQ(ui.text("CBLv"), "Une ligne vide entre chaque folio");
        ui.type("EditDir", test::scratchPath({}) + '/').gallery("wire_number_list_dialog");
        ui.click("SB25");
        // Read before OK, while the dialog that holds the path is still open.
        written = ui.window<TDlg151>().lastFile();
        ui.click("OK");
    });
    run(Cmd::WireNumberList);
    EXPECT_EQ(written, test::scratchPath("atelier ( Liste des numéros ).txt"));
    // Each record reads folio, number, symbol and pin, with pins counted from 1, and a "-" comes
    // ahead of each folio's records.
    EXPECT_EQ(recordsReadBy("txt", written),
              (QStringList{"-", "01|1|Q1|1", "01|?|Q1|2", "-", "02|7|K1|1", "02|Non reliée|K1|2"}));
    EXPECT_EQ(savedText(), before) << "the list changes nothing";
}

TEST_F(WireNumberListDialog, WritesTheSemicolonLayoutWithItsIntroduction)
{
    open(inWorkshop(workedSheet()));
    QString written;
    expectDialog("Dlg151", [&](Ui& ui) {
        ui.click("RB10").check("CBLv", false).check("CBNumB", false).check("CBIntro");
        ui.click("RB110").choose("CBoxFormat", 4).click("RB310");
        ui.type("EditDir", test::scratchPath({})).click("SB25");
        written = ui.window<TDlg151>().lastFile();
        ui.click("OK");
    });
    run(Cmd::WireNumberList);
    EXPECT_EQ(written, test::scratchPath("atelier ( Liste des numéros ).csv"));
    const QStringList lines = readTextFile(written).split("\r\n");
    EXPECT_EQ(lines[1], "Liste des numéros");
    EXPECT_TRUE(lines[3].startsWith("Date de création: "));
    EXPECT_EQ(lines[4], "");
    // Rows go by symbol here, K1 before Q1, although K1 is on the later folio. The final empty
    // string is what split leaves after the last line break.
    EXPECT_EQ(lines.mid(5), (QStringList{"Symbole;Numéro;Folio", "K1;7;02", "K1;Non reliée;02",
                                         "Q1;1;01", "Q1;?;01", ""}));
}

TEST_F(WireNumberListDialog, AsksBeforeFollowingObliqueWiresAndListsThemOnNo)
{
    // This wire drops 1000 over a run of 2000, and it is the only oblique one on the sheet, hence
    // the count of 1 in the message.
    open(workedSheet().on(0).wire({10000, 10000}, {12000, 11000}));
    expectDialog("Dlg151", [&](Ui& ui) {
        ui.click("RB310");
        test::expectMessage("Nombre de conducteurs concernés: 1", Answer::No);
        ui.click("SB25");
        // After the answer No, SB25 writes no file, so the path stays empty.
        EXPECT_TRUE(ui.window<TDlg151>().lastFile().isEmpty());
        ui.click("OK");
    });
    run(Cmd::WireNumberList);
}

} // namespace
} // namespace quimbel::zarvel
