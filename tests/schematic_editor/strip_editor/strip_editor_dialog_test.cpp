/*
 * Tests the terminal strip editor as a user meets it: the modify tool presses on a strip, the
 * dialog is filled in, and the document, its undo history and the journal are checked.
 * wiredStrip() builds the strip with its symbols and wires, and modifyStrip() queues the dialog's
 * script before the press that opens it. Many tests compare the saved text before and after, which
 * shows that a cancelled, refused or undone action leaves no trace. Positions in the lists follow
 * the order in which the sketch was built.
 */
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/terminal_strip/layout/strip_layout.h"
#include "core/widgets/dialog/form_dialog.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QFile>

namespace quimbel::zarvel {
namespace {

constexpr TPoint stripOrigin{10000, 10000};
/// Inside the header, on the snap step.
constexpr TPoint onHeader{10600, 10000};
/// Inside the first terminal: an old strip has no header to be picked by.
constexpr TPoint onTerminal{12000, 10000};

/// X1 with terminals 1 and 2 and their terminal symbols; the lower side of terminal 1 leads to the
/// motor M1, that of terminal 2 is a free stub.
/// An old style keeps the drawing of a current one, as files of old strips bring theirs along.
TSchema wiredStrip(TPaysBornier style = TPaysBornier::pbFR)
{
    TBornier strip = test::generated(test::sampleStrip({1, 1}), stripOrigin);
    strip.Option.Pays = style;
    // These names tie the terminals to the symbols added to the sketch below. Renaming the symbols
    // along with the strip and computing positions both depend on this match.
    strip.LBorne[0].Etage[1].InfoGen.SymboleBorne = "X1.1";
    strip.LBorne[1].Etage[1].InfoGen.SymboleBorne = "X1.2";
    // Cross-references show the folio alone, so the report test can expect just 01 as a position.
    strip.Dim.Position.Format = CoderFormatRefCroise({.Feuille = true});
    // The wires start exactly at the lower ends of the terminals, which is what makes them follow
    // when a terminal moves.
    const TPoint below1 = strip.LBorne[0].Etage[1].A2;
    const TPoint below2 = strip.LBorne[1].Etage[1].A2;
    const TPoint motor = below1 + TPoint{0, 4000};
    Sketch sketch;
    // The order matters to the tests: symbols 0 and 1 are the terminal symbols and 2 is M1; wire 0
    // leads to the motor and wire 1 is the free stub.
    sketch.add(strip).terminal("X1.1", {4000, 4000}).terminal("X1.2", {6000, 4000});
    sketch.device("M1", motor, motor + TPoint{0, 2000}).wire(below1, motor);
    sketch.wire(below2, below2 + TPoint{0, 2000}).number("24", below2 + TPoint{0, 400});
    return sketch;
}

class StripEditor : public ZarvelTest {
protected:
    /// A press of the modify tool on the strip, which stays the tool in hand.
    void modifyStrip(std::function<void(test::Ui&)> drive)
    {
        // Starts the tool only once per test. Later calls press again with the same tool, which
        // also shows that it stays active after the dialog closes.
        if (!modifying_)
            run(Cmd::Modify);
        modifying_ = true;
        test::expectDialog("Dlg140", std::move(drive));
        click(onHeader);
    }

private:
    bool modifying_ = false;
};

TEST_F(StripEditor, RenamingWithItsSymbolsIsOneUndoStep)
{
    open(wiredStrip());
    // Confirms that the point used by modifyStrip() really falls on the strip, so that a missed
    // press is not taken for a fault of the dialog.
    ASSERT_TRUE(schema().ListB[0].PointSur(onHeader));
    const QString before = savedText();

    modifyStrip([](test::Ui& ui) {
        // Renaming the symbols can be ticked only once the name differs, so this is checked before
        // typing.
        EXPECT_FALSE(ui.isEnabled("CBRNom"));
        ui.type("EditNom", "X5").check("CBRNom");
        ui.gallery("strip_editor");
        test::expectMessage("Renommer également les symboles bornes", Answer::Yes);
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(schema().ListB[0].name(), "X5");
    EXPECT_EQ(schema().ListS[0].Nom(), "X5.1");
    EXPECT_EQ(schema().ListS[1].Nom(), "X5.2");
    EXPECT_TRUE(window().history().isModified());

    // One undo must restore the strip's name and both symbol names together.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(StripEditor, OkWithoutChangeAndCancelAfterChangesLeaveTheDocumentAlone)
{
    open(wiredStrip());
    const QString before = savedText();
    modifyStrip([](test::Ui& ui) { EXPECT_TRUE(ui.ok()); });
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());

    modifyStrip([](test::Ui& ui) {
        // Changes the name, the direction and the pitch, so that the cancel has several kinds of
        // edits to drop.
        ui.type("EditNom", "X9").click("RBOV").type("SNBh1", "8").click("CBVis");
        ui.check("CBJournal", false).cancel();
    });
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());

    modifyStrip([](test::Ui& ui) {
        // CBJournal is a choice of the dialog and not a value of the strip: it stays unticked
        // after the cancel, while the name goes back to X1.
        EXPECT_FALSE(ui.isChecked("CBJournal")) << "the choices are kept whatever closed it";
        EXPECT_EQ(ui.text("EditNom"), "X1") << "the strip's own values are read again";
        EXPECT_TRUE(ui.isChecked("RBOH"));
        ui.cancel();
    });
}

TEST_F(StripEditor, AWiderPitchMovesTheTerminalsAndKeepsTheMotorWire)
{
    open(wiredStrip());
    // Copied before the change, since the wire's far end must still be at this point afterwards.
    const TPoint motor = schema().ListF[0].A2;
    modifyStrip([](test::Ui& ui) {
        ui.type("SNBh1", "8");
        EXPECT_TRUE(ui.ok());
    });
    const TBornier& strip = schema().ListB[0];
    // The 8 typed in the dialog is stored as 800.
    EXPECT_EQ(strip.Dim.Borne.h1, 800);
    // The near end follows the terminal while the end at the motor stays, so the wire is reshaped
    // and not moved as a whole.
    EXPECT_EQ(schema().ListF[0].A1, strip.LBorne[0].Etage[1].A2);
    EXPECT_EQ(schema().ListF[0].A2, motor);
    EXPECT_EQ(schema().ListF[1].A1, strip.LBorne[1].Etage[1].A2);
    // The strip and both wires change in one step.
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(StripEditor, AnImpossibleSplitIsRefusedBeforeTheRename)
{
    open(wiredStrip());
    const QString before = savedText();
    modifyStrip([](test::Ui& ui) {
        // Asks for a new name and an impossible split together. No answer to the question about
        // renaming is queued, since the split must be refused before it is asked.
        ui.type("EditNom", "X5").check("CBF").type("SNF", "1").type("SNFv1", "1");
        test::expectMessage("Le fractionnement est impossible");
        // A false result means that OK did not close the dialog, which is why it still has to be
        // cancelled.
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(StripEditor, DeletingATerminalKeepsItsMotorWireWhenLinksAreKept)
{
    open(wiredStrip());
    const QString before = savedText();
    modifyStrip([](test::Ui& ui) {
        // Deletes the first terminal with both further options unticked, so its wire and its
        // symbol are to be left in place.
        ui.click("RBOp4a").choose("LBAct", 0).check("CBOp4a", false).check("CBOp4b", false);
        EXPECT_EQ(ui.text("LabOp4a"), "Rang 1: Borne 1");
        ui.gallery("strip_editor_advanced").click("SBOp");
    });
    EXPECT_EQ(schema().ListB[0].LBorne.size(), 1);
    EXPECT_EQ(schema().ListF.size(), 2) << "the wire to the motor stays";
    // The two terminal symbols and M1 are still there, although one terminal is gone.
    EXPECT_EQ(schema().ListS.size(), 3);

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(StripEditor, ARefusedOperationLeavesTheDialogOpenAndTheDocumentAlone)
{
    open(wiredStrip());
    const QString before = savedText();
    modifyStrip([](test::Ui& ui) {
        // Rows 0 and 1 belong to different terminals, and this operation takes only two levels of
        // the same one.
        ui.click("RBOp2a").choose("LBAct", 0).choose("LBAct", 1);
        test::expectMessage("Les 2 étages doivent appartenir à la même borne.");
        ui.click("SBOp");
        EXPECT_TRUE(ui.window().isVisible());
        ui.cancel();
    });
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(window().history().undoCount(), 0);
}

TEST_F(StripEditor, ARightPressOpensOnTheAdvancedTab)
{
    open(wiredStrip());
    run(Cmd::Modify);
    // Queued by hand because modifyStrip() presses with the left button, and this test needs the
    // right one.
    test::expectDialog("Dlg140", [](test::Ui& ui) {
        EXPECT_TRUE(ui.isShown("SBOp"));
        EXPECT_EQ(ui.window<quimbel::FormDialog>().pages()->currentIndex(), 3);
        ui.cancel();
    });
    rightClick(onHeader);
}

TEST_F(StripEditor, TheReportTakesAnUndoStepOnlyWhenItRecomputesPositions)
{
    open(wiredStrip());
    modifyStrip([](test::Ui& ui) {
        ui.click("RBOp8");
        // Read before the operation is launched: with this box unticked the operation writes its
        // report without touching the document, so no step is expected.
        EXPECT_FALSE(ui.isChecked("CBPos2")) << "the report alone changes nothing";
        ui.click("SBOp");
    });
    EXPECT_EQ(window().history().undoCount(), 0);

    // The same operation with the box ticked writes the positions into the strip, which takes one
    // step.
    modifyStrip([](test::Ui& ui) { ui.click("RBOp8").check("CBPos2").click("SBOp"); });
    EXPECT_EQ(window().history().undoCount(), 1);
    EXPECT_EQ(schema().ListB[0].LBorne[0].Etage[1].PosBorne.Text, "01")
        << "terminal symbol X1.1 stands on folio 01";
}

TEST_F(StripEditor, TypedRowsAreAppliedAndAWrongLevelIsSkipped)
{
    open(wiredStrip());
    modifyStrip([](test::Ui& ui) {
        auto& grid = ui.get<QTableWidget>("CAOGrid");
        // Columns 3 and 4 hold the new number and the new level; columns 1 and 2 show the current
        // ones.
        grid.item(0, 3)->setText("7");
        // A level must be a number, so this row is skipped and reported in the journal while the
        // row above is still applied.
        grid.item(1, 4)->setText("a");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(schema().ListB[0].LBorne[0].Etage[1].NumBorne.Text, "7");
    EXPECT_EQ(schema().ListB[0].LBorne[1].Etage[1].NumBorne.Text, "2");
    EXPECT_THAT(journal().lines().join("\n").toStdString(), testing::HasSubstr("aNombre d"));
}

TEST_F(StripEditor, OldSwissStripsAreNotOpened)
{
    open(wiredStrip(TPaysBornier::pbFROldSU));
    // Not through modifyStrip(), which would wait for a dialog that must not appear.
    run(Cmd::Modify);
    test::expectMessage("Les anciens borniers \"suisses\" ( Zarvel < Version 2.2 )");
    click(onTerminal); // No strip editor comes up.

    open(wiredStrip(TPaysBornier::OldpbSU));
    run(Cmd::Modify);
    click(onTerminal); // Neither a message nor the editor.
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(StripEditor, TheGridGoesToAWorkbookAndTheBorderPatternAppliesOnOk)
{
    open(wiredStrip());
    const QString path = test::scratchPath("bornier.xlsx");
    // Removes a workbook left by an earlier run, so that the one read below was written by this
    // test.
    QFile::remove(path);
    modifyStrip([&](test::Ui& ui) {
        test::expectChooser(path);
        ui.click("SBXLS");
        test::expectDialog("Dlg108ZV", [](test::Ui& style) {
            EXPECT_TRUE(style.isEnabled("RB2"));
            style.click("RB2").ok();
        });
        ui.click("ImE");
        EXPECT_EQ(schema().ListB[0].Dim.EnTete.Trait.StyleR, TPenStyle::psSolid); // Not before OK.
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(schema().ListB[0].Dim.EnTete.Trait.StyleR, TPenStyle::psDot);
    const Worksheet sheet = readWorkbook(path).sheets.at(0);
    QStringList texts;
    // Joins the cells row by row into one text, so a surplus or misplaced cell shows up as a
    // difference. Empty places that are not stored add nothing, which is why the two data rows
    // have five values under seven headings.
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells)
            texts << cell.displayedText();
    }
    // Rang, then the current and new number and level of each row; neither has a drawing or place.
    EXPECT_EQ(texts.join('|'),
              " Rang| Numéro| Etage| Numéro| Etage| Symbole| Pos.|1|1|1|1|1|2|2|1|2|1");
}

} // namespace
} // namespace quimbel::zarvel
