/*
 * Drives two dialogs: Dlg07, which moves and scales the symbol while it is open, and Dlg17, which
 * gathers a size and a colour change and asks before applying them. However many clicks were made,
 * OK leaves one undo step and Cancel none. An increment is typed before its button is clicked,
 * because the click works with the value in the field.
 */
#include "object_dialog_test.h"

#include <QAction>
#include <QTest>

namespace quimbel::plenor {

using SizeDialogs = ObjectDialogTest;

TEST_F(SizeDialogs, EachClickMovesTheSymbolAtOnceAndCancelPutsItBack)
{
    const QString before = savedText();
    const TPoint pin = symbol().LBr[0].Pos;
    test::expectDialog("Dlg07", [&](test::Ui& ui) {
        ui.type("SNP2", "0.5").click("SB4").click("SB4");
        // Lengths are stored in hundredths of a millimetre, so an increment of 0.5 is 50 and two
        // clicks give 100.
        EXPECT_EQ(symbol().LBr[0].Pos, (pin + TPoint{100, 0})); // Shown behind the dialog.
        ui.click("SB6");
        // SB6 takes Y down by 1, not by the 50 typed in SNP2.
        EXPECT_EQ(symbol().LBr[0].Pos.Y, pin.Y - 1);
        ui.cancel();
    });
    run(Cmd::SizeAndPosition);
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(window().history().undoCount(), 0);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(SizeDialogs, AButtonHeldDownRepeatsItsStep)
{
    const TPoint pin = symbol().LBr[0].Pos;
    test::expectDialog("Dlg07", [&](test::Ui& ui) {
        ui.type("SNP2", "1");
        QWidget& button = ui.get<QWidget>("SB4");
        QTest::mousePress(&button, Qt::LeftButton);
        // The wait has to be long enough for the held button to repeat. One click at increment 1
        // would stop at exactly pin.X + 100, so anything beyond it proves a repeat.
        QTest::qWait(600);
        QTest::mouseRelease(&button, Qt::LeftButton);
        EXPECT_GT(symbol().LBr[0].Pos.X, pin.X + 100); // More than the one step of a click.
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SizeAndPosition);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(SizeDialogs, OkKeepsEveryClickAsOneStep)
{
    test::expectDialog("Dlg07", [](test::Ui& ui) {
        ui.type("SNP", "1.5").click("SB11").click("SB3");
        EXPECT_EQ(ui.text("LabCH"), "1.500");
        EXPECT_EQ(ui.text("LabCV"), "1.500"); // The proportions are kept.
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SizeAndPosition);
    EXPECT_EQ(window().history().undoCount(), 1);
    // Qt shows a doubled ampersand as a single one; a lone one would mark the next character as
    // the shortcut key.
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(),
              "Annuler: Taille && Position du symbole");
    EXPECT_TRUE(window().history().isModified());
}

TEST_F(SizeDialogs, AnInvalidIncrementStopsEveryMoveButNoScaling)
{
    const TSymbole before = symbol();
    test::expectDialog("Dlg07", [](test::Ui& ui) {
        // 12 is refused as an increment, so SB4 only brings up the message. Scaling reads its own
        // field, SNG, and still works. SB16 leaves X alone, so the X compared at the end tells
        // whether SB4 moved anything.
        ui.click("CBProp").type("SNP1", "12");
        test::expectMessage("Incrément");
        ui.click("SB4");
        ui.type("SNG", "1.25").click("SB16");
        EXPECT_EQ(ui.text("LabCV"), "1.250");
        ui.type("SNP1", "0.01");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SizeAndPosition);
    EXPECT_EQ(symbol().LBr[0].Pos.X, before.LBr[0].Pos.X);
}

TEST_F(SizeDialogs, GrowingThenShrinkingGivesTheSizeBack)
{
    const TTaille before = symbol().CalculerTaille(false);
    test::expectDialog("Dlg07", [](test::Ui& ui) {
        ui.click("SB12").click("SB9");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SizeAndPosition);
    const TTaille after = symbol().CalculerTaille(false);
    // Scaling up and down again may round the coordinates, so 2 units, or 0.02 mm, are allowed.
    EXPECT_NEAR(after.width(), before.width(), 2);
    EXPECT_NEAR(after.height(), before.height(), 2);
}

TEST_F(SizeDialogs, HalvingReportsThePinsOffThePitchAndRecoloursInOneStep)
{
    // The pin is moved without an undo step, so the count of 1 at the end belongs to the dialog
    // alone.
    window().documentWithoutUndo().symbol().LBr[1].Pos = {10050, 10850};
    test::expectDialog("Dlg17", [](test::Ui& ui) {
        EXPECT_FALSE(ui.isShown("PanInfo"));
        ui.click("RB2").check("CBColor1");
        test::expectColorChooser("#00ff00");
        ui.click("ColorPanel1");
        // OK raises two messages in this order: the question listing both chosen operations, then
        // the number of pins off the pitch, here one of two.
        test::expectMessage(" - Taille: Diviser par 2\r - Modifier la couleur du symbole",
                            Answer::Yes);
        test::expectMessage("Nombre de broches concernées: 1/2");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::SizeAndColour);
    EXPECT_EQ(symbol().LCo[0].Color, TColor::rgb(0, 255, 0));
    EXPECT_EQ(symbol().LAr[0].Trait.Color, TColor::rgb(0, 255, 0));
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(SizeDialogs, ANoKeepsTheSizeDialogOpenAndAWidthWithoutDrawingIsNotValid)
{
    open(sampleSymbol());
    window().documentWithoutUndo().symbol().LCo.clear();
    test::expectDialog("Dlg17", [](test::Ui& ui) {
        ui.click("RB5");
        EXPECT_EQ(ui.text("LabTF"), "[ Valeur non valide ]");
        ui.click("RB0");
        // RB0 leaves no operation to list, so only line breaks stand between the heading and the
        // closing question. Answering No returns to the dialog, which must then be cancelled.
        test::expectMessage("Le symbole va subir les opérations suivantes: \r\r\r\rPoursuivre",
                            Answer::No);
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::SizeAndColour);
    EXPECT_EQ(window().history().undoCount(), 0);
}

} // namespace quimbel::plenor
