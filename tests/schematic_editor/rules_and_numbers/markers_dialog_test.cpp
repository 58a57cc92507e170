/*
 * Checks how the markers dialog turns a schematic into one file per kind of marker, as tabbed text
 * or as a spreadsheet, and how the line functions beneath it quote and split. The workshop sketch
 * supplies objects for the kinds, chooseEveryKind ticks the kinds and their fields, and SB25
 * starts the writing. The names of the written files are read inside the handler, while the dialog
 * is still open, and the files are then read back from disk. A line is made of name and value
 * pairs, at most twelve, so 24 fields.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/reports/marker_lines.h"
#include "schematic_editor/dialogs/reports/markers_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocumentFragment>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;
using MarkersDialog = ZarvelTest;

/// Terminals 1, 10 and 2 of X1, the two levels of terminal 3 of X2, a cable, an input, a coil,
/// a cable definition, two numbered wires, a text and a text zone.
Sketch workshop(const QString& path)
{
    Sketch sketch;
    sketch.terminal("X1.1", {2000, 2000})
        .terminal("X1.10", {4000, 2000})
        .terminal("X1.2", {6000, 2000})
        .terminal("X2.3.1", {8000, 2000})
        .terminal("X2.3.2", {10000, 2000})
        .coil("K1", {14000, 2000})
        .coil("W1", {18000, 2000})
        .coil("E1", {22000, 2000})
        .cable("W5", {2000, 12000}, {8000, 12000})
        .wire({14000, 1000}, {14000, 2000})
        .number("12", {14000, 1500})
        .wire({2000, 1000}, {2000, 2000})
        .number("3", {2000, 1500})
        .text("Pompe", {2000, 14000});
    // ListS follows the order of the calls: five terminals, then K1, W1 and E1 at 5, 6 and 7. Two
    // of the coils are turned into a cable and an input here, so inserting a symbol earlier in the
    // chain shifts these indexes.
    sketch->ListS[6].Divers.Special = TSpecialQH::sCable;
    sketch->ListS[7].Divers.Special = TSpecialQH::sEntreeSortie;
    sketch->ListS[0].LPd.push_back({.Classe = "Bornes", .Code = "UK5"});
    TZoneTexte zone;
    zone.Line = {"Armoire", "Niveau 2"};
    sketch.add(zone);
    sketch->FileName = path;
    return sketch;
}

QStringList rowsReadBy(const QString& path)
{
    QProcess reader;
    reader.start(
        "/usr/bin/python3",
        {test::sourcePath("schematic_editor/rules_and_numbers/read_marker_sheet.py"), path});
    reader.waitForFinished(60000);
    EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

/// Every kind, with something to write on each page.
void chooseEveryKind(Ui& ui)
{
    ui.click("BtnTous");
    ui.check("CBCode0").check("CBNom1").check("CBRepere").check("CBNom3");
    ui.check("CBNomS").check("CBTexteT").check("CBZoneTout");
}

TEST_F(MarkersDialog, WritesEverySevenKindsAsTabbedLinesOfTwentyFourFields)
{
    const QTemporaryDir folder;
    open(workshop(folder.filePath("atelier.zv")));
    QStringList written;
    expectDialog("Dlg165", [&](Ui& ui) {
        chooseEveryKind(ui);
        ui.type("EditDir", folder.path()).gallery("markers_dialog");
        ui.click("SB25");
        written = ui.window<TDlg165>().writtenFiles();
        ui.cancel();
    });
    run(Cmd::MarkersAndLabels);
    ASSERT_EQ(written.size(), markerKindCount);
    EXPECT_EQ(QFileInfo(written[3]).fileName(), "atelier - Entrée-Sortie ( Symbole ).txt");
    EXPECT_EQ(QFileInfo(written[6]).fileName(), "atelier - Texte & Zone de texte.txt");

    const QStringList terminals = readTextFile(written[0]).split("\r\n");
    for (const QString& line : terminals.mid(0, 5))
        EXPECT_EQ(line.count('\t'), 23) << line.toStdString();
    // Four pairs make 8 fields and 7 tabs; the 16 tabs added fill the line up to 23, so a short
    // line still has 24 fields.
    EXPECT_EQ(terminals[0], "BORNIER\tX1\tLOC\tA1\tBORNE\t1\tCODE\tUK5" + QString(16, '\t'));
    EXPECT_TRUE(terminals[1].startsWith("BORNIER\tX1\tLOC\tA1\tBORNE\t2\t"));
    EXPECT_TRUE(terminals[2].startsWith("BORNIER\tX1\tLOC\tA1\tBORNE\t10\t"));
    EXPECT_TRUE(terminals[3].startsWith("BORNIER\tX2\tLOC\tA1\tBORNE\t3.1\t"))
        << "level 1 says so, since level 2 exists";
    EXPECT_TRUE(terminals[4].startsWith("BORNIER\tX2\tLOC\tA1\tBORNE\t3.2\t"));

    // Number 3 sits on a wire that ends at terminal X1.1, and number 12 on one that ends at coil
    // K1, hence 0 and 1 symbols. 3 comes first although it was placed last: the order is by
    // number.
    const QStringList numbers = readTextFile(written[4]).split("\r\n");
    EXPECT_TRUE(numbers[0].startsWith("NUMERO\t3\tNB_NUMERO\t0\tFOLIO_DEP\t01\tNB_SYM\t0\t"))
        << "terminals are ignored" << numbers[0].toStdString();
    EXPECT_TRUE(numbers[1].startsWith("NUMERO\t12\tNB_NUMERO\t1\tFOLIO_DEP\t01\tNB_SYM\t1\t"));
    const QStringList texts = readTextFile(written[6]).split("\r\n");
    EXPECT_TRUE(texts[0].startsWith("TEXTE\tPompe\t"));
    EXPECT_TRUE(texts[1].startsWith("ZONE TEXTE\tArmoire\t"));
    EXPECT_TRUE(texts[2].startsWith("ZONE TEXTE\tNiveau 2\t"));
}

TEST_F(MarkersDialog, ASpreadsheetHoldsTwentyThreeColumnsThatOpenpyxlReads)
{
    const QTemporaryDir folder;
    open(workshop(folder.filePath("atelier.zv")));
    QStringList written;
    expectDialog("Dlg165", [&](Ui& ui) {
        chooseEveryKind(ui);
        ui.click("RBTableur").choose("CBoxFormat", 1).check("CBTexte");
        ui.click("BtnDossierSchema").click("SB25");
        written = ui.window<TDlg165>().writtenFiles();
        ui.cancel();
    });
    run(Cmd::MarkersAndLabels);
    ASSERT_EQ(written.size(), markerKindCount);
    const QString terminals = folder.filePath("atelier - Borne ( Symbole ).xlsx");
    EXPECT_EQ(written[0], terminals) << "the schematic's folder ends with a separator already";
    const QString report =
        QTextDocumentFragment::fromHtml(journal().lines().join('\n')).toPlainText();
    EXPECT_TRUE(report.contains("Borne ( Symbole ): " + terminals + '\n')) << report.toStdString();
    const QStringList rows = rowsReadBy(written[0]);
    // The reader prints the column count first, then one row for each of the five terminals. The
    // sheet is 8 columns wide because the terminal lines fill four pairs.
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0], "columns:8");
    EXPECT_EQ(rows[1], "BORNIER\tX1\tLOC\tA1\tBORNE\t1\tCODE\tUK5");
}

TEST_F(MarkersDialog, RefusesASymbolLineOfMoreThanTwelvePairsBeforeWritingAnything)
{
    const QTemporaryDir folder;
    open(workshop(folder.filePath("atelier.zv")));
    expectDialog("Dlg165", [&](Ui& ui) {
        // Terminals are chosen too, yet no file appears for them: the pair count of the symbol
        // line is checked before the first file is written.
        ui.check("CBBorne").check("CBSymbole").click("BtnTous5");
        ui.type("EditDir", folder.path());
        expectMessage("Une ligne contient au maximum 12 informations; 16 sont choisies.");
        ui.click("SB25");
        EXPECT_TRUE(ui.window<TDlg165>().writtenFiles().isEmpty());
        // Clearing the 16 choices removes the first refusal, so the second click reaches the check
        // of the empty filter.
        ui.click("CBFiltre").click("BtnAucun5");
        expectMessage("Le filtre ne peut être vide.");
        ui.click("SB25");
        ui.cancel();
    });
    run(Cmd::MarkersAndLabels);
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(MarkerLines, QuotesWhatWouldShiftTheColumnsOfASemicolonFile)
{
    const MarkerLines lines = {MarkerLineBuilder()
                                   .add("TEXTE", "a;b")
                                   .add("NOTE", "dit \"oui\"")
                                   .add("ZONE", "l1\r\nl2")
                                   .line()};
    // A field holding the separator, a quote or a line break is put in quotes and its own quotes
    // are doubled. Three pairs give 5 separators and the 18 added make 23, as in a full line.
    EXPECT_EQ(markerFileLines(lines, ';').front(), R"(TEXTE;"a;b";NOTE;"dit ""oui""";ZONE;"l1)"
                                                   "\r\n"
                                                   R"(l2")" +
                                                       QString(18, ';'));
    EXPECT_EQ(markerFileLines(lines, '\t').front().count('\t'), 23) << "text files are not quoted";
    EXPECT_EQ(markerSheetRows(lines).front().size(), 23);
}

TEST(MarkerLines, SplitsAFilterAtTheFirstSeparatorItHolds)
{
    // The separator met first is the one used throughout: A.B;C splits at the full stop and keeps
    // the semicolon in its second word. A separator at the end gives an empty last word, and a
    // filter without one stays whole.
    const std::pair<const char*, QStringList> cases[] = {
        {"AUX;S;K", {"AUX", "S", "K"}},
        {"A.B;C", {"A", "B;C"}},
        {"K-", {"K", ""}},
        {"AUX", {"AUX"}},
    };
    for (const auto& [filter, words] : cases)
        EXPECT_EQ(splitSymbolFilter(filter), words) << filter;
    // The loop fills the line to its limit, so the next pair must be refused with an Error instead
    // of being dropped.
    MarkerLineBuilder full;
    for (int pair = 0; pair < markerPairCount; ++pair)
        full.add("K", "V");
    EXPECT_THROW(full.add("K", "V"), Error);
}

} // namespace
} // namespace quimbel::zarvel
