/*
 * Tests the mini drawing dialog in its three uses: placing a new drawing, changing one in the
 * symbol, and converting text drawings into real texts. Placing fills a drawing owned by the
 * caller and leaves the history alone, whereas converting changes the symbol in one undo step. The
 * sample symbol already holds one mini drawing that is not a text, so drawings added by a test
 * start at index 1.
 */
#include "object_dialog_test.h"

namespace quimbel::plenor {

using MiniDrawingDialog = ObjectDialogTest;
using enum SymbolObjectKind;

namespace {

// A text drawing 300 high with a width of 0. The width is left for the dialog to work out, and the
// second test checks that it is above 0 after OK.
TMiniDessin textDrawing(const QString& text, TPoint at)
{
    TMiniDessin drawing;
    drawing.Text = text;
    drawing.Pos = at;
    drawing.Taille = {0, 300};
    return drawing;
}

} // namespace

TEST_F(MiniDrawingDialog, AnInfiniteGainSignIsThreePointTwoTimesAsWideAsHigh)
{
    TMiniDessin drawing;
    test::expectDialog("Dlg05", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Placer un mini dessin");
        EXPECT_FALSE(ui.isShown("CBc2"));
        ui.click("RB1").choose("CB1", "Ampli. infinie").type("SN1", "4");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(askMiniDrawing(window(), drawing));
    EXPECT_EQ(drawing.Dessin, TMicroDessin::mdInfini);
    // A height of 4 is stored as 400, and 400 x 3.2 gives the width of 1280.
    EXPECT_EQ(drawing.Taille, (TPoint{1280, 400}));
    EXPECT_EQ(window().history().undoCount(), 0);
}

// A reserved character and then an empty text are refused in turn. The same dialog stays open
// throughout and accepts the third text.
TEST_F(MiniDrawingDialog, ATextWithAReservedCharacterIsRefused)
{
    window().documentWithoutUndo().symbol().LMd.push_back(textDrawing("A", {12000, 12000}));
    test::expectDialog("Dlg05", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Modifier un mini dessin");
        EXPECT_TRUE(ui.isChecked("RB2"));
        ui.type("Edit1", "A·B");
        test::expectMessage("");
        EXPECT_FALSE(ui.ok());
        ui.type("Edit1", "");
        test::expectMessage("Le texte ne peut être vide.");
        EXPECT_FALSE(ui.ok());
        ui.type("Edit1", "CLK");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(MiniDrawing, 1));
    EXPECT_EQ(symbol().LMd[1].Text, "CLK");
    EXPECT_GT(symbol().LMd[1].Taille.X, 0);
}

// Two text drawings become two texts, each with its position and height kept.
TEST_F(MiniDrawingDialog, ConvertingWithBothBoxesConvertsEveryTextDrawingOnce)
{
    TSymbole& s = window().documentWithoutUndo().symbol();
    s.LMd.push_back(textDrawing("A", {12000, 12000}));
    s.LMd.push_back(textDrawing("B", {12000, 12400}));
    // Counted before the command, because the sample may already hold texts of its own.
    const std::size_t texts = s.LTe.size();
    test::expectDialog("Dlg05", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Conversion des mini dessins");
        EXPECT_EQ(ui.text("Labc"), "( Nombre de mini dessins \" texte \": 2 )");
        EXPECT_FALSE(ui.isEnabled("CBc1"));
        ui.check("CBc2");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ConvertMiniDrawings);
    ASSERT_EQ(symbol().LTe.size(), texts + 2);
    EXPECT_EQ(symbol().LMd.size(), 1u); // The trigger stays.
    // The last text is "A", although it was added before "B": the drawings are converted from the
    // end of the list backwards.
    const TTexte& converted = symbol().LTe.back();
    EXPECT_EQ(converted.Text[0], "A");
    EXPECT_EQ(converted.Pos, (TPoint{12000, 12000}));
    EXPECT_EQ(converted.Police.Haut, 300);
    EXPECT_EQ(converted.Police.Nom, "Arial quimbel");
    EXPECT_EQ(window().history().undoCount(), 1);
}

} // namespace quimbel::plenor
