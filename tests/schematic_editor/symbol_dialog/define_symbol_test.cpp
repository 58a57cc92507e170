#include "core/foundation/desktop/launch.h"
#include "core/model/symbol/symbol_file.h"
#include "schematic_editor/dialogs/symbol/definition/define_symbol_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeView>

#include <cmath>
#include <numbers>

namespace quimbel::zarvel {

using DefineSymbol = ZarvelTest;

TEST_F(DefineSymbol, ARowOfPinsStopsAtTheOutlineAndTheSymbolIsPlacedWithTheMouse)
{
    open(Sketch(1));
    test::expectDialog("Dlg179", [](test::Ui& ui) {
        ui.type("SNY", "18").click("BitBtn8");
        // Two attempts to add a pin are refused, first for its place and then for its number. Each
        // message is queued just before the BitBtn1 click that raises it.
        test::expectMessage("déjà une broche à cette position");
        ui.click("BitBtn1").click("RBDr");
        test::expectMessage("Ce numéro existe déjà");
        ui.click("BitBtn1").type("EditNum", "9").click("BitBtn1");
        test::expectDialog("Dlg01", [](test::Ui& pin) { EXPECT_TRUE(pin.ok()); });
        ui.click("BitBtn6").click("BitBtn11").gallery("define_symbol");

        const auto& pins = ui.window<TDlg179>().symbol().LBr;
        EXPECT_EQ(pins.size(), 5u);
        // Uses at(), which throws on a missing pin instead of reading past the end, since the size
        // check above does not stop the test.
        EXPECT_EQ(pins.at(3).Pos, (TPoint{-400, 1600}));
        EXPECT_EQ(pins.at(4).Pos, (TPoint{2150, 400}));
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::DefineSymbol);
    // OK leaves the document untouched; the symbol enters it, and the history, only with the click
    // below.
    EXPECT_FALSE(window().history().canUndo());

    // Closes with no special action the dialogs that placing the symbol may bring up, as they are
    // not the subject here.
    test::answerOtherModals([](QWidget&) {});
    click({8000, 8000});
    ASSERT_EQ(schema().ListS.size(), 1);
    EXPECT_EQ(schema().ListS[0].LBr.size(), 5u);
}

TEST_F(DefineSymbol, ADrawingBecomesASymbolInItsPlace)
{
    TSchema drawn = Sketch(1);
    drawn.ListDst.push_back(TDessinDsT(0, TDessinSansTexte::dst_rect, {4000, 4000}, {6000, 7000}));
    open(std::move(drawn));
    const QString before = savedText();
    run(Cmd::Modify);
    test::expectMenu("Transformer en symbole");
    test::expectDialog("Dlg179", [](test::Ui& ui) { EXPECT_TRUE(ui.ok()); });
    // The point is on the left side of the rectangle, at X 4000 between Y 4000 and 7000, so the
    // press picks the drawing.
    rightClick({4000, 5000});

    EXPECT_TRUE(schema().ListDst.empty());
    ASSERT_EQ(schema().ListS.size(), 1);
    // The new symbol must have the very corners of the rectangle it replaces.
    EXPECT_EQ(schema().ListS[0].CalculerTaille_Contour(), (TTaille{4000, 4000, 6000, 7000}));
    // One undo removes the symbol and brings the drawing back, so both changes belong to the same
    // step.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(DefineSymbol, ACopyIsPlacedAtOnceAndASecondOneIsQuestioned)
{
    open(Sketch(1));
    test::expectDialog("Dlg179", [](test::Ui& ui) {
        ui.click("RBCercle").click("BitBtn10");
        // The second press asks two questions. Yes to the first goes on to the second, and No
        // there stops the copy, so one symbol is left.
        test::expectMessage("a déjà été placée", Answer::Yes);
        test::expectMessage("déjà présent à cette position", Answer::No);
        // Cancel closes the dialog but keeps the copy that the first press had already placed.
        ui.click("BitBtn10").cancel();
    });
    run(Cmd::DefineSymbol);

    ASSERT_EQ(schema().ListS.size(), 1);
    EXPECT_EQ(schema().ListS[0].LAr.at(0).Pos, (TPoint{1600, 1600}));
    run(Cmd::Undo);
    EXPECT_TRUE(schema().ListS.empty());
}

TEST_F(DefineSymbol, ADefinedSymbolIsPlacedTurnedFoundInTheObjectListAndUndone)
{
    open(Sketch(1));
    test::expectDialog("Dlg179", [](test::Ui& ui) {
        test::expectMessage("Les caractères suivants");
        // The dot in the value is not accepted, so OK returns false and the dialog stays open for
        // the rest of the script.
        EXPECT_FALSE(ui.type("EditV", "220·V").ok());
        ui.type("EditV", "Valeur")
            .click("BitBtn1")
            .click("RBDr")
            .type("EditNum", "2")
            .click("BitBtn1");
        EXPECT_EQ(ui.window<TDlg179>().symbol().LBr.size(), 2u);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::DefineSymbol);
    // Its pins are on the half-millimetre steps of the definition.
    test::expectMessage("pas d'accrochage des broches");
    click({8000, 8000});
    ASSERT_EQ(schema().ListS.size(), 1);
    // A copy and not a reference, because the rotation below changes the symbol in the list.
    const TSymbole placed = schema().ListS[0];
    const QString placedText = savedText();

    run(Cmd::Modify);
    test::expectMenu("Tourner le symbole...");
    test::expectDialog("Dlg19", [](test::Ui& ui) {
        test::expectMessage("rotation de 45 °", Answer::Yes);
        ui.click("RB10").type("SN1", "45").gallery("rotate_defined_symbol").ok();
    });
    rightClick(placed.LBr[0].Pos);
    const TSymbole& turned = schema().ListS[0];
    EXPECT_EQ(turned.Divers.Orientation, 45);
    ASSERT_EQ(turned.LBr.size(), 2u);
    const TPoint centre = placed.Centre();
    for (int pin : {0, 1}) {
        // Clockwise on a page whose y axis points down; the direction of each point is taken in
        // whole degrees, so it may be off by half a degree.
        const double x = placed.LBr[pin].Pos.X - centre.X;
        const double y = placed.LBr[pin].Pos.Y - centre.Y;
        // Half a degree is pi / 360 in radians, and times the distance from the centre it gives
        // the largest shift. One more unit allows for rounding. A pin 1000 away may be off by
        // about 9.7.
        const double tolerance = std::hypot(x, y) * std::numbers::pi / 360 + 1;
        // Turning by 45 degrees multiplies by the same sine and cosine, the square root of 2 over
        // 2. A pin 1000 to the right of the centre goes to 707 right and 707 down, which is
        // clockwise on the page.
        EXPECT_NEAR(turned.LBr[pin].Pos.X, centre.X + (x - y) * std::numbers::sqrt2 / 2, tolerance);
        EXPECT_NEAR(turned.LBr[pin].Pos.Y, centre.Y + (x + y) * std::numbers::sqrt2 / 2, tolerance);
    }

    test::expectDialog("Dlg107", [&turned](test::Ui& ui) {
        auto& tree = ui.get<QTreeView>("TV");
        // Symbols are the fifth group at the top of the tree.
        const QModelIndex symbols = tree.model()->index(4, 0);
        EXPECT_EQ(symbols.data().toString(), "SYMBOLE: 1");
        tree.expandRecursively(symbols, 1);
        EXPECT_EQ(tree.model()->index(0, 0, symbols).data().toString(),
                  "Symbole n° 0: " + turned.Nom() + ", Valeur");
        ui.gallery("object_list_defined_symbol").cancel();
    });
    run(Cmd::ObjectList);

    // The first undo takes back the rotation alone, the second the placing.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), placedText);
    run(Cmd::Undo);
    EXPECT_TRUE(schema().ListS.empty());
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

TEST_F(DefineSymbol, TheSymbolEditorWorksOnAPrivateCopyThatComesBackIntoTheDefinition)
{
    // Stands in for the symbol editor: start() receives the path of the lent file as its first
    // argument, adds a pin to the symbol and writes it back before returning, as if the user had
    // edited and saved it.
    struct EditingLauncher : Launcher {
        QString lent;
        bool start(const QString&, const QStringList& arguments, const QString&) override
        {
            lent = arguments.at(0);
            TSymbole edited = readSymbolFile(lent);
            TBroche pin;
            pin.Pos = {0, 400};
            edited.LBr.push_back(pin);
            writeSymbolFile(edited, lent);
            return true;
        }
    } editor;
    open(Sketch(1));
    test::expectDialog("Dlg179", [&](test::Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("BtnXS1"));
        EXPECT_TRUE(ui.window<TDlg179>().symbol().LBr.empty());
        // The launcher is a local object, so the previous one is put back as soon as the click is
        // done.
        Launcher* previous = installLauncher(&editor);
        ui.click("BtnXS0");
        installLauncher(previous);
        // The file must lie in a folder of its own and not directly in the shared temporary
        // folder.
        EXPECT_NE(QFileInfo(editor.lent).absolutePath(), QDir::tempPath());
        ui.click("BtnXS1");
        // Taking the symbol back also removes the lent file, so no copy is left on the disk.
        EXPECT_FALSE(QFileInfo::exists(editor.lent));
        // The definition had no pin before, so this one can only come from the edited file.
        EXPECT_EQ(ui.window<TDlg179>().symbol().LBr.size(), 1u);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::DefineSymbol);
    test::answerOtherModals([](QWidget&) {});
    click({8000, 8000});

    ASSERT_EQ(schema().ListS.size(), 1);
    EXPECT_EQ(schema().ListS[0].LBr.size(), 1u);
}

} // namespace quimbel::zarvel
