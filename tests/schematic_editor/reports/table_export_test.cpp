/*
 * Tests the export of tables to workbooks and SQLite bases, driven through the export dialog, and
 * the function that proposes table names. The tests build small tables whose cell texts tell where
 * they came from, answer the dialog's messages and choosers in the order they appear, then open
 * the resulting files with Python to see what was really written. Several tests put an older file
 * or table in the way first and check whether it was kept or replaced. An export that is refused
 * leaves the dialog open, so one dialog can go through several attempts.
 */
#include "core/editor/dialogs/reports/table_export_dialog.h"
#include "core/model/document/reports/database_table_names.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

class TableExport : public ZarvelTest {
protected:
    /// Three tables titled alike, one per folio, of two columns: the folio and a row number.
    static TSchema threeTables()
    {
        TSchema schematic = Sketch(3);
        for (int folio = 0; folio < 3; ++folio) {
            TTableau table(folio);
            table.Origine = {4000, 4000};
            table.DefinirTableau(2, 2, 3000, 600);
            table.Titre.Text.Text[0] = "Liste";
            // Cells run down the columns, so cells 0 and 1 form the first column and 2 and 3 the
            // second. On folio 1 the first column therefore holds F1-0 and F1-1, the texts the
            // readers below look for.
            for (int cell = 0; cell < 4; ++cell)
                table.ListCase[cell].ZText.Line = {QString("F%1-%2").arg(folio).arg(cell)};
            schematic.ListTab.push_back(std::move(table));
        }
        return schematic;
    }

    static QStringList python(const QString& program, const QString& path)
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {"-c", program, path});
        reader.waitForFinished(30000);
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    /// No entry of the folder can be made or replaced, even by the administrator; the files in it
    /// can still be rewritten in place.
    static void lockFolder(const QString& folder, bool locked)
    {
        // The mode stops ordinary users, while the immutable flag set by chattr also binds the
        // administrator. Where chattr fails for lack of privilege, the mode alone keeps the folder
        // closed.
        chmod(folder.toLocal8Bit().constData(), locked ? 0555 : 0755);
        QProcess::execute("chattr", {locked ? "+i" : "-i", folder});
    }

    static QStringList rowsReadBy(const QStringList& arguments)
    {
        QProcess reader;
        reader.start("/usr/bin/python3",
                     QStringList{test::sourcePath("schematic_editor/reports/read_rows.py")} +
                         arguments);
        reader.waitForFinished(60000);
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

    static QStringList sheetsOf(const QString& path)
    {
        // Prints the sheet's title and its third row's first cell, which is the table's second
        // row: "F0-1" for folio 0.
        return python("import openpyxl, sys\n"
                      "book = openpyxl.load_workbook(sys.argv[1])\n"
                      "for sheet in book.worksheets:\n"
                      "    print(sheet.title, sheet.cell(row=3, column=1).value)\n",
                      path);
    }

    static QStringList databaseTables(const QString& path)
    {
        // Prints name, row count and first value, as in "Liste 2 F0-0". Sorting by name makes the
        // result independent of the order of creation. A table without rows makes rows[0][0] raise
        // an error, which fails the exit code check.
        return python("import sqlite3, sys\n"
                      "base = sqlite3.connect(sys.argv[1])\n"
                      "for (name,) in base.execute(\"SELECT name FROM sqlite_master WHERE "
                      "type='table' ORDER BY name\"):\n"
                      "    rows = base.execute('SELECT * FROM \"%s\"' % name).fetchall()\n"
                      "    print(name, len(rows), rows[0][0])\n",
                      path);
    }
};

TEST_F(TableExport, TablesTitledAlikeGetSheetsAndDatabaseTablesOfTheirOwn)
{
    open(threeTables());
    const QString workbook = test::scratchPath("tableaux.xlsx");
    const QString base = test::scratchPath("tableaux.sqlite");
    QFile::remove(workbook);
    QFile::remove(base);

    expectDialog("Dlg157", [&](Ui& ui) {
        expectMessage("Il faut sélectionner au minimum un tableau.");
        EXPECT_FALSE(ui.ok());
        ui.click("BtnTous").check("CBOnglet");
        EXPECT_EQ(ui.text("LabNb"), "Sélectionnés : 3");
        ui.gallery("table_export");
        expectChooser(workbook);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ExportTables);
    EXPECT_EQ(sheetsOf(workbook), QStringList({"Liste(1) F0-1", "Liste(2) F1-1", "Liste(3) F2-1"}));

    expectDialog("Dlg157", [&](Ui& ui) {
        ui.click("BtnTous").click("RBMdb1");
        EXPECT_EQ(ui.text("PanBanner"), "Export MDB");
        // Answering yes accepts the names proposed: the first table keeps "Liste" and the later
        // ones become "Liste01" and "Liste02". In the workbook above, all three were numbered, the
        // first included.
        expectMessage("Nom en double", Answer::Yes);
        expectChooser(base);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ExportTables);
    EXPECT_EQ(databaseTables(base),
              QStringList({"Liste 2 F0-0", "Liste01 2 F1-0", "Liste02 2 F2-0"}));
}

TEST_F(TableExport, AFolderThatCannotBeWrittenIsReportedAndTheOlderFileStays)
{
    open(threeTables());
    const QString folder = test::scratchPath("lecture_seule");
    QDir().mkpath(folder);
    const QString path = folder + "/ancien.xlsx";
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();
    // The folder is locked only now because the older file had to be created in it first.
    lockFolder(folder, true);

    expectDialog("Dlg157", [&](Ui& ui) {
        ui.click("BtnTous");
        expectChooser(path);
        expectMessage("ancien.xlsx");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::ExportTables);
    // Unlocking comes before the next ASSERT, which would leave the test on failure and the folder
    // locked.
    lockFolder(folder, false);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
    EXPECT_FALSE(journal().lines().join('\n').contains("Tableau exporté avec succès"));
}

TEST_F(TableExport, EachTableGetsABaseOfItsOwnAndAnExistingTableIsKeptOrReplacedAsChosen)
{
    TSchema schematic = threeTables();
    const QStringList titles{"Moteurs", "Capteurs", "Vannes"};
    for (int index = 0; index < 3; ++index)
        schematic.ListTab[index].Titre.Text.Text[0] = titles[index];
    open(schematic);
    QStringList bases;
    for (const QString& title : titles) {
        bases << test::scratchPath(title + ".sqlite");
        QFile::remove(bases.back());
    }

    expectDialog("Dlg157", [&](Ui& ui) {
        // With CBUnMdb checked the dialog asks for one file per table, so three choosers are
        // queued, in the order of the tables.
        ui.click("BtnTous").click("RBMdb1").check("CBUnMdb");
        for (const QString& base : bases)
            expectChooser(base);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ExportTables);
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(databaseTables(bases[index]),
                  QStringList({QString("%1 2 F%2-0").arg(titles[index]).arg(index)}));
    }

    // The base of the last export is the third one; a row added there shows whether its table
    // was replaced.
    const QString last = bases.back();
    python("import sqlite3, sys\n"
           "base = sqlite3.connect(sys.argv[1])\n"
           "base.execute(\"INSERT INTO Vannes VALUES ('ajout', 'ajout')\")\n"
           "base.commit()\n",
           last);
    expectDialog("Dlg157", [&](Ui& ui) {
        ui.click("BtnTous").click("RBMdb3").click("RBEx3");
        expectMessage("Vannes: Cette table existe déjà.\rL'exportation est annulée.");
        EXPECT_FALSE(ui.ok());
        // The last base held only Vannes, so Moteurs and Capteurs were written before the clash
        // was met. Cancelling does not take them out again, and Vannes keeps its 3 rows, the added
        // one included.
        EXPECT_EQ(databaseTables(last),
                  QStringList({"Capteurs 2 F1-0", "Moteurs 2 F0-0", "Vannes 3 F2-0"}));

        ui.click("RBEx2");
        // This choice asks table by table. Yes replaces Moteurs with the same content, and no for
        // Capteurs ends the whole export, so Vannes is not reached and still has 3 rows.
        expectMessage("Moteurs: Cette table existe déjà.", Answer::Yes);
        expectMessage("Capteurs: Cette table existe déjà.", Answer::No);
        EXPECT_FALSE(ui.ok());
        EXPECT_EQ(databaseTables(last),
                  QStringList({"Capteurs 2 F1-0", "Moteurs 2 F0-0", "Vannes 3 F2-0"}));

        // This choice replaces existing tables without asking: Vannes drops back to its 2 exported
        // rows, losing the added one.
        ui.click("RBEx1");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ExportTables);
    EXPECT_EQ(databaseTables(last),
              QStringList({"Capteurs 2 F1-0", "Moteurs 2 F0-0", "Vannes 2 F2-0"}));
}

TEST_F(TableExport, AMergedExportThatFailsLeavesTheOlderBaseFileAsItWas)
{
    TSchema schematic = threeTables();
    // Alike in their first column, which the base is asked to hold as its key.
    for (TTableau& table : schematic.ListTab) {
        // The first column holds C0 and C1 in all three tables. Merged, that makes six rows with
        // only two different keys, so the export must fail once the first column is the key.
        for (int cell = 0; cell < 4; ++cell)
            table.ListCase[cell].ZText.Line = {QString("C%1").arg(cell)};
    }
    open(schematic);
    const QString path = test::scratchPath("fusion.sqlite");
    QFile older(path);
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older");
    older.close();

    expectDialog("Dlg157", [&](Ui& ui) {
        ui.click("BtnTous").check("CBFusion").click("RBMdb1").check("CBKey");
        expectDialog("Dlg156", [&](Ui& merged) {
            EXPECT_TRUE(merged.isChecked("RB1"));
            EXPECT_FALSE(merged.isEnabled("RB2"));
            EXPECT_TRUE(merged.isChecked("CBKey"));
            expectChooser(path);
            merged.ok();
        });
        ui.ok();
        // The failed export may leave the dialog open or closed, and both are accepted. If it is
        // still open it has to be cancelled, or the command would not return.
        if (ui.window().isVisible())
            ui.cancel();
    });
    run(Cmd::ExportTables);
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), "older");
    older.close();
    EXPECT_FALSE(QFile::exists(path + ".partiel"));
    EXPECT_TRUE(journal().lines().join('\n').contains("Erreur lors de l'exportation"));
}

TEST_F(TableExport, NamesThatCannotNameATableGetAProposal)
{
    // Spaces become underscores; a keyword gets a number; an empty name becomes TABLEAU with a
    // number. Names are compared without regard to case, so "liste" clashes with "Liste" and
    // becomes "liste01", while the first holder keeps its name.
    const TableNames names =
        NomsDeTables({"Liste moteurs", "SELECT", "", "Liste", "liste"}, {"SELECT", "TABLE"});
    EXPECT_EQ(names.names,
              QStringList({"Liste_moteurs", "SELECT01", "TABLEAU01", "Liste", "liste01"}));
    // Valid names add no problem, so the two lists do not share their indexes: problems[3] belongs
    // to names[4].
    ASSERT_EQ(names.problems.size(), 4);
    EXPECT_EQ(names.problems[0].problem, "Nom avec espace");
    EXPECT_EQ(names.problems[1].problem, "Mot clé SQL");
    EXPECT_EQ(names.problems[2].problem, "Nom vide");
    EXPECT_EQ(names.problems[3].problem, "Nom en double");
}

} // namespace quimbel::zarvel
