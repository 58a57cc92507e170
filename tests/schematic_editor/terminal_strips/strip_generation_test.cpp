/*
 * Drives the terminal strip dialog Dlg139 through its widgets and checks what it leaves in the
 * schematic, the undo history, the journal and the files it writes. Tests open a schematic made by
 * project(), register a handler for the expected dialog, then run Cmd::TerminalStrip, which opens
 * the dialog and so runs the handler. Messages, file choosers and nested dialogs are announced the
 * same way, before the click that raises them. What follows run() is compared with the saved text
 * or a copy of the schema taken beforehand, so that order has to stay.
 */
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/ini_file.h"
#include "core/model/schematic/schematic_operations.h"
#include "support/model/sample_strips.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

// The helpers are static and keep nothing between tests: what a test compares, it builds or
// captures itself.
class StripGeneration : public ZarvelTest {
protected:
    /// Terminals X1.1 to X1.3 on folio 0, each wired to a motor, and the strip X0 on folio 2.
    static TSchema project()
    {
        Sketch sketch(3);
        for (int number = 1; number <= 3; ++number) {
            // Each terminal has its own column, 1200 from the next: x is 5200, 6400 and 7600 for
            // numbers 1 to 3.
            const int x = 4000 + 1200 * number;
            sketch.terminal("X1." + QString::number(number), {x, 4000});
            sketch.device("M" + QString::number(number), {x, 8000}, {x, 9600});
            // Ends at y 8000, the first point given to the motor of the same column. This is what
            // links X1.1 to M1, which the export test looks for in its rows.
            sketch.wire({x, 5600}, {x, 8000});
        }
        TBornier old;
        old.Nom.Text[0] = "X0";
        AddBorneFin(old, 2, 1);
        // The strip is generated for folio 2 and added to that folio below. The automatic run
        // deletes this folio, so moving the strip elsewhere would upset the folio counts expected
        // there.
        Generer(old, {4000, 8000}, 2, {}, true, true);
        sketch.on(2).add(old);
        return sketch;
    }

    // Handlers call this before they touch the widgets of the automatic mode. The symbol preview
    // SBPSC has no symbol until then.
    static void automaticPage(Ui& ui)
    {
        ui.choose("CBSep", 1); // Brings the page "Automatique" to the front.
    }

    /// Of the fields of the example cable symbol, from its origin.
    static std::vector<TPoint> exampleOffsets(Ui& ui)
    {
        // Dereferenced without a check, so automaticPage() has to come first: before it, symbol()
        // returns null.
        const TSymbole& example = *ui.get<SymbolPreview>("SBPSC").symbol();
        std::vector<TPoint> offsets;
        // Fields count from 1 but the result counts from 0, so Champ[3] is found at offsets[2].
        for (int field = 1; field <= SymbolFields::count; ++field)
            offsets.push_back(example.Champ[field].Pos - example.Origine);
        return offsets;
    }

    // Reads the exported workbook back with a separate Python script, so the export is not judged
    // by the code that wrote it. Returns one string for each non-empty line, with the cells
    // separated by tabs.
    static QStringList rowsReadBy(const QString& path)
    {
        QProcess reader;
        reader.start("/usr/bin/python3",
                     {test::sourcePath("schematic_editor/reports/read_rows.py"), "xlsx", path});
        // Blocks for at most 60 seconds. The exit code and the output are read only after this,
        // when the script has had time to finish.
        reader.waitForFinished(60000);
        // EXPECT lets the function go on after a failure, with the script's error text in the
        // report; callers still have to check the number of rows before they index them.
        EXPECT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
        return QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(StripGeneration, TheManualStripIsDrawnWithItsLinksAndOneUndoTakesItAllBack)
{
    open(project());
    // The saved text stands for the whole document, so comparing it after the undo also covers the
    // wires and numbers drawn with the strip.
    const QString before = savedText();
    expectDialog("Dlg139", [](Ui& ui) {
        ui.type("Edit_Nom", "X1").type("SNNbBorne", "4").type("SNNbEtage", "2");
        ui.type("EditN1", "9").type("SNNbC", "2").click("RB10").click("RB45");
        ui.check("CBFilGa").check("CBFilDr").check("CBTextGa").check("CBTextDr");
        ui.gallery("strip_generation_manual");
        ui.type("Edit_Nom", "X1"); // The pictures leave another page in front.
        // The centre of the folio is where the user put it, off the grid of the wires.
        expectMessage("ne seront pas sur un accrochage recommandé.");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::TerminalStrip);

    // The old strip X0 stays at index 0 and the new one is appended behind it. ASSERT stops the
    // test here, as ListB[1] would be out of range with fewer strips.
    ASSERT_EQ(schema().ListB.size(), 2);
    const TBornier& strip = schema().ListB[1];
    EXPECT_EQ(strip.Folio, 0);
    // The first number was typed as 9 and comes out with two digits.
    EXPECT_EQ(strip.LBorne[0].Numero.Text, "09");
    // The 3 wires of project() remain. The 16 new ones are 4 terminals times 2 levels times 2
    // sides, and each has a number in ListN, which project() leaves empty.
    EXPECT_EQ(schema().ListF.size(), 3 + 16);
    EXPECT_EQ(schema().ListN.size(), 16);
    photograph("strip_generation_manual_folio");
    // The journal names the choices by their groups where their captions say too little.
    const QString choices = journal().lines().join('\n');
    EXPECT_TRUE(choices.contains("Borne ( Num&eacute;ro ), N&deg; de la 1&egrave;re borne"))
        << choices.toStdString();

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(StripGeneration, FiveLevelsAreShownAtOnceInThePreviewAndRefusedByOk)
{
    open(project());
    const TSchema before = schema();
    expectDialog("Dlg139", [](Ui& ui) {
        // Nothing is clicked between typing the 5 and reading the panel: the warning has to appear
        // from the change of value alone.
        ui.type("SNNbEtage", "5");
        EXPECT_TRUE(ui.isShown("PanApNV"));
        EXPECT_TRUE(ui.text("PanApNV").contains("Le nombre d'étage doit être entre 1 et 4"));
        ui.gallery("strip_generation_refused");
        expectMessage("4");
        // A refused OK leaves the dialog open, so the handler still has to cancel it.
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
    EXPECT_TRUE(schema() == before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(StripGeneration, AutomaticRunReplacesOldStripFoliosWithNewOnes)
{
    open(project());
    const QString before = savedText();
    expectDialog("Dlg139", [](Ui& ui) {
        automaticPage(ui);
        ui.click("RB310").check("CBFilDr").check("CBTextDr");
        // CBSupFb asks for the old strip folios to be deleted, which raises the question answered
        // with Yes below.
        ui.check("CBSupFb").click("RBSupFb1");
        expectMessage("Les folios borniers suivants vont être supprimés", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::TerminalStrip);

    // Folio 2 with X0 is deleted and one folio with X1 is generated: 3 - 1 + 1 = 3. The count
    // alone would not show the exchange, hence the checks of the strip's name and folio.
    EXPECT_EQ(schema().folioCount(), 3);
    ASSERT_EQ(schema().ListB.size(), 1);
    EXPECT_EQ(schema().ListB[0].name(), "X1");
    EXPECT_EQ(schema().ListB[0].Folio, 2);
    EXPECT_TRUE(schema().FolioBornier(2));
    EXPECT_EQ(ErreurJournal.Nombre.Fatale, 0);
    // The window ends on the folio just generated.
    EXPECT_EQ(window().document().activeFolio(), 2);
    photograph("strip_generation_automatic_folio");

    run(Cmd::Undo); // One step took the deletion and the generation.
    EXPECT_EQ(savedText(), before);
}

TEST_F(StripGeneration, ADuplicatedTerminalKeepsTheDialogOpenAndTheDocumentAsItWas)
{
    TSchema schematic = project();
    // X1.2 already exists on folio 0. This second one makes the name ambiguous for the generation.
    schematic.ListS.push_back(sampleTerminal("X1.2", {12000, 12000}, 1));
    open(schematic);
    const TSchema before = schema();
    expectDialog("Dlg139", [](Ui& ui) {
        automaticPage(ui);
        ui.click("RB310").check("CBSupFb").click("RBSupFb1");
        // The question about the folios comes before the duplicate is reported. Although it is
        // answered with Yes, nothing may be deleted, which the comparison with the earlier schema
        // proves.
        expectMessage("Les folios borniers suivants vont être supprimés", Answer::Yes);
        expectMessage("Nom de symbole borne et/ou étage dupliqué");
        EXPECT_FALSE(ui.ok());
        expectDialog("Dlg173", [](Ui& preview) {
            // The preview says what its fatal errors prevent.
            EXPECT_TRUE(preview.isShown("PanFatale"));
            QStringList texts;
            // The texts of all labels in the panel are joined, so the test does not depend on
            // which label carries the sentence.
            for (const QLabel* label : preview.get<QWidget>("PanFatale").findChildren<QLabel*>())
                texts << label->text();
            EXPECT_TRUE(texts.join('\n').contains(
                "Aucun bornier (et/ou symbole câble ) ne peut donc être généré."));
            preview.cancel();
        });
        ui.click("SpeedButton1");
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
    EXPECT_TRUE(schema() == before);
    EXPECT_FALSE(window().history().isModified());
    const QString page = journal().lines().join('\n');
    // The journal has to list both holders of the name, not just the second one met.
    EXPECT_TRUE(page.contains("X1.2: 01 - ") && page.contains("X1.2: 02 - "));
}

TEST_F(StripGeneration, ASimulationExportsItsTableAndChangesNothing)
{
    open(project());
    const TSchema before = schema();
    const QString workbook = test::scratchPath("analyse.xlsx");
    // Removes the workbook of an earlier run, so that the rows read below can only come from this
    // export.
    QFile::remove(workbook);
    expectDialog("Dlg139", [&](Ui& ui) {
        automaticPage(ui);
        ui.click("RB310").click("RB210").check("CB210a").check("CB210b");
        // The analysis table opens from within OK, so its handler is registered before ui.ok().
        // The file chooser in turn belongs to the click on SBXLS inside the table.
        expectDialog("Dlg155", [&](Ui& table) {
            expectChooser(workbook);
            table.click("SBXLS");
            table.gallery("strip_analysis_table").cancel();
        });
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::TerminalStrip);
    EXPECT_TRUE(schema() == before);
    EXPECT_FALSE(window().history().isModified());

    const QStringList rows = rowsReadBy(workbook);
    // Row 0 precedes the headings, row 1 holds them, and rows 2 to 4 are the terminals X1.1 to
    // X1.3.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_TRUE(rows[1].startsWith("Bornier\tBorne\tEtage\tSymbole"));
    EXPECT_TRUE(rows[2].startsWith("X1\t1\t-\tX1.1\t"));
    EXPECT_TRUE(rows[2].contains("\tM1\t1"));
}

TEST_F(StripGeneration, ThePreviewShowsTheGeneratedCopyAndComesBackAsLeft)
{
    open(project());
    const TSchema before = schema();
    expectDialog("Dlg139", [](Ui& ui) {
        automaticPage(ui);
        ui.click("RB310").check("CBFilDr").click("RBFilChamp0").check("CBTextCh2");
        // This filter differs from the document's own "M,S,H", so the second opening can tell
        // whether Cancel let it through.
        ui.check("CBFiltre").type("EditFiltreOui", "M,KM");
        ui.gallery("strip_generation_automatic");
        expectDialog("Dlg173",
                     [](Ui& preview) { preview.gallery("strip_generation_preview").cancel(); });
        ui.click("SpeedButton1");
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
    EXPECT_TRUE(schema() == before);
    EXPECT_FALSE(window().history().isModified());

    // Opens the dialog again after the Cancel: the choices of mode and links are remembered, while
    // the filter is read from the document.
    expectDialog("Dlg139", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("RB310"));
        EXPECT_TRUE(ui.isChecked("CBFilDr"));
        EXPECT_TRUE(ui.isChecked("RBFilChamp0"));
        EXPECT_EQ(ui.text("EditFiltreOui"), "M,S,H"); // Cancel took none of it to the document.
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
}

TEST_F(StripGeneration, TheOrientationTurnsTheFontsAndALinkSideTakesItsNumberAlong)
{
    open(project());
    expectDialog("Dlg139", [](Ui& ui) {
        ui.click("RB50H");
        EXPECT_TRUE(ui.text("SPPoliceBNum").contains("90°"));
        ui.click("RB50V");
        // The comma and the space are needed: "0°" on its own would also be found in "90°", and
        // the check would pass without any turn.
        EXPECT_TRUE(ui.text("SPPoliceBNum").contains(", 0°"));
        EXPECT_EQ(ui.text("CBFilGa"), "A gauche du bornier");
        // Checks both boxes, then clears the side alone. Its number box has to be cleared and
        // disabled with it.
        ui.check("CBFilGa").check("CBTextGa").check("CBFilGa", false);
        EXPECT_FALSE(ui.isChecked("CBTextGa"));
        EXPECT_FALSE(ui.isEnabled("CBTextGa"));
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
}

TEST_F(StripGeneration, SettingsFilesKeepTheWholeDialog)
{
    open(project());
    const QString path = test::scratchPath("borniers.zvdb");
    QFile::remove(path);
    expectDialog("Dlg139", [&](Ui& ui) {
        ui.type("Edit_Nom", "X7").check("CBFilDr").type("SnEh1", "10");
        expectChooser(path);
        ui.click("BitBtn6");
        // Changes every value saved just above, so that loading the file has something to restore.
        ui.type("Edit_Nom", "X8").check("CBFilDr", false).type("SnEh1", "12");
        expectChooser(path);
        ui.click("BitBtn4");
        EXPECT_EQ(ui.text("Edit_Nom"), "X7");
        EXPECT_TRUE(ui.isChecked("CBFilDr"));
        EXPECT_EQ(ui.text("SnEh1"), "10");
        ui.gallery("strip_generation_settings");
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
    EXPECT_FALSE(window().history().isModified());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(TCAOIniFile(path).SectionExists("Dlg139-T8VDecal")); // The cable symbol fields.
}

TEST_F(StripGeneration, TheFilterAssistantBuildsEitherFilterFromTheSchematicsNames)
{
    open(project());
    expectDialog("Dlg139", [](Ui& ui) {
        ui.click("RBFilChamp0").check("CBFiltre").type("EditFiltreOui", "M,S,H");
        expectDialog("Dlg150", [](Ui& assistant) {
            // The existing filter is split at its commas, and names already in it are not offered
            // again in LBAct.
            EXPECT_EQ(assistant.items("LBFut"), QStringList({"M", "S", "H"}));
            EXPECT_FALSE(assistant.items("LBAct").contains("M"));
            // SB4 empties the filter, which makes M available in LBAct again; SB1 then adds the
            // chosen name.
            assistant.click("SB4").choose("LBAct", "M").click("SB1");
            EXPECT_EQ(assistant.text("LabF"), "M");
            assistant.gallery("filter_assistant");
            EXPECT_TRUE(assistant.ok());
        });
        ui.click("BtnFiltre");
        EXPECT_EQ(ui.text("EditFiltreOui"), "M");

        // After typing in this field the same button opens the assistant for the excluding filter,
        // as its title shows.
        ui.type("EditFiltreSauf", "M2");
        expectDialog("Dlg150", [](Ui& assistant) {
            EXPECT_TRUE(assistant.window().windowTitle().endsWith("[ sauf ]"));
            EXPECT_FALSE(assistant.isEnabled("CB1"));
            EXPECT_TRUE(assistant.isChecked("CB3"));
            EXPECT_TRUE(assistant.items("LBAct").contains("M1"));
            assistant.choose("LBAct", "M1").click("SB1");
            EXPECT_TRUE(assistant.ok());
        });
        ui.click("BtnFiltre");
        // The new name goes behind the existing one: the order is that of entry, not sorted.
        EXPECT_EQ(ui.text("EditFiltreSauf"), "M2,M1");
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

TEST_F(StripGeneration, TheFieldsOfTheCableSymbolArePlacedFreelyWithTheMouseAndRemembered)
{
    open(project());
    const TPoint moved{1000, 1950}; // Onto the snap step of 2 mm.
    expectDialog("Dlg139", [&](Ui& ui) {
        automaticPage(ui);
        ui.click("RB160").check("CBSymCable");
        EXPECT_FALSE(ui.isEnabled("CBSCOpt1"));
        EXPECT_EQ(ui.text("CBSCOpt1"), "Inclure les bornes de fin");
        EXPECT_FALSE(ui.isEnabled("LabCBSCOpt3"));
        EXPECT_FALSE(ui.isEnabled("BtnCBSCOpt3"));
        ui.check("CBSCOpt3");
        EXPECT_TRUE(ui.isEnabled("BtnCBSCOpt3"));
        ui.click("BtnCBSCOpt3");
        const std::vector<TPoint> byDefault = exampleOffsets(ui);
        EXPECT_EQ(byDefault.front(), (TPoint{1000, -150}));
        // The default places lie in one column. Field 3, at y 450, is two steps of 300 below the
        // first at -150.
        EXPECT_EQ(byDefault.back(), (TPoint{1000, 1950}));

        // Field 3 is dragged by its anchor: it lands on the snap step, the others stay.
        auto& example = ui.get<SymbolPreview>("SBPSC");
        const TSymbole& symbol = *example.symbol();
        // The grip is the anchor of field 3 in viewport pixels, moved by 2 pixels so that the
        // press does not need to hit the anchor exactly.
        const QPointF grip = example.transform().map(toPointF(symbol.Champ[3].Pos)) + QPointF(2, 2);
        // Adds the pixel distance between the old and the new anchor to the grip. Using a
        // difference keeps the offset of 2 pixels and holds at any zoom.
        const QPointF drop = grip + example.transform().map(toPointF(symbol.Champ[3].Pos + moved)) -
                             example.transform().map(toPointF(symbol.Champ[3].Pos));
        QWidget* surface = example.viewport();
        QTest::mousePress(surface, Qt::LeftButton, {}, grip.toPoint());
        QTest::mouseMove(surface, drop.toPoint());
        QTest::mouseRelease(surface, Qt::LeftButton, {}, drop.toPoint());
        std::vector<TPoint> expected = byDefault;
        // (1000, 450) plus (1000, 1950) gives (2000, 2400), the same place the second opening
        // expects after the Cancel.
        expected[2] = TPoint{1000, 450} + moved;
        EXPECT_EQ(exampleOffsets(ui), expected);
        const double zoom = example.zoom();
        ui.click("BtnZoomPlus");
        EXPECT_GT(example.zoom(), zoom);
        ui.click("BtnZoomMoins");
        EXPECT_DOUBLE_EQ(example.zoom(), zoom);
        ui.gallery("strip_generation_cable_symbols");
        ui.cancel();
    });
    run(Cmd::TerminalStrip);

    expectDialog("Dlg139", [&](Ui& ui) {
        EXPECT_EQ(ui.get<SymbolPreview>("SBPSC").symbol(),
                  nullptr); // Only the automatic mode has it.
        automaticPage(ui);
        EXPECT_TRUE(ui.isChecked("CBSCOpt3"));
        EXPECT_EQ(exampleOffsets(ui)[2], (TPoint{2000, 2400}));
        ui.check("CBSCOpt3", false);
        EXPECT_NE(exampleOffsets(ui)[2], (TPoint{2000, 2400})); // Stacked under the name again.
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
}

TEST_F(StripGeneration, TheLineStyleSamplesShowTheChosenLinesAndComeBackWithTheDialog)
{
    open(project());
    QString chosen;
    expectDialog("Dlg139", [&](Ui& ui) {
        const QString before = ui.get<QPushButton>("ImE").toolTip();
        // Registered before the click on ImE that opens the style dialog.
        expectDialog("Dlg108ZV", [](Ui& style) { style.type("SN1", "0.7").ok(); });
        ui.click("ImE");
        chosen = ui.get<QPushButton>("ImE").toolTip();
        EXPECT_NE(chosen, before);
        // ImB shows the same style as ImE at first, so this proves that the change reaches one
        // sample only.
        EXPECT_EQ(ui.get<QPushButton>("ImB").toolTip(), before);
        ui.cancel();
    });
    run(Cmd::TerminalStrip);

    expectDialog("Dlg139", [&](Ui& ui) {
        EXPECT_EQ(ui.get<QPushButton>("ImE").toolTip(), chosen);
        ui.cancel();
    });
    run(Cmd::TerminalStrip);
}

} // namespace quimbel::zarvel
