/*
 * Tests the dialogs for free texts: Dlg105, which edits a text of the symbol or prepares one to be
 * placed, and Dlg20, the grid of all texts. Editing goes through edit or run and changes the
 * symbol, while askText fills a text owned by the caller and adds no undo step. Tests that need
 * special texts put them in without undo before the dialog opens.
 */
#include "object_dialog_test.h"

#include <QAction>

namespace quimbel::plenor {

using TextDialogs = ObjectDialogTest;
using enum SymbolObjectKind;

namespace {

// The default font and left alignment make these texts differ only in their words and position.
TTexte freeText(const QString& words, TPoint at)
{
    TTexte text(0, at, words, words, alignLeft, TPolice());
    return text;
}

} // namespace

TEST_F(TextDialogs, ASlantedTextOpensOnOtherAndHorizontalWritesZero)
{
    // An angle of 45 selects RB3, the choice that leaves SN2 open for typing. RB1 closes that
    // field, and OK then stores 0 instead of the 45 it opened with.
    window().documentWithoutUndo().symbol().LTe[0].Police.Angle = 45;
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Modifier un texte");
        EXPECT_TRUE(ui.isChecked("RB3"));
        EXPECT_EQ(ui.text("SN2"), "45");
        EXPECT_TRUE(ui.isEnabled("SN2"));
        ui.click("RB1");
        EXPECT_FALSE(ui.isEnabled("SN2"));
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Text));
    EXPECT_EQ(symbol().LTe[0].Police.Angle, 0);
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Modifier un texte");
}

TEST_F(TextDialogs, AFontThatIsNotInstalledLeavesTheListAsItWas)
{
    window().documentWithoutUndo().symbol().LTe[0].Police.Nom = "Police inconnue";
    QString chosen;
    test::expectDialog("Dlg105", [&](test::Ui& ui) {
        // Kept for after the dialog: the list cannot select the unknown font, so OK replaces that
        // name with whatever entry the list was showing.
        chosen = ui.text("ComboBox1");
        EXPECT_FALSE(chosen.isEmpty());
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Text));
    EXPECT_EQ(symbol().LTe[0].Police.Nom, chosen);
}

TEST_F(TextDialogs, BothScopeBoxesActAsTheWholeFontBox)
{
    // A second text is needed to see whether the font goes further than the text being edited.
    window().documentWithoutUndo().symbol().LTe.push_back(freeText("T2", {10400, 12400}));
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        // A height of 5 is stored as 500, and CB1 is bold. CBAP1 and CBAP2 together tick CBAPT, so
        // height and style both reach the other text, whose words stay T2.
        ui.type("SN1", "5").check("CB1").check("CBAP1").check("CBAP2");
        EXPECT_TRUE(ui.isChecked("CBAPT"));
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(edit(Text));
    for (const TTexte& text : symbol().LTe) {
        EXPECT_EQ(text.Police.Haut, 500);
        EXPECT_EQ(text.Police.Style, fsBold);
    }
    EXPECT_EQ(symbol().LTe[1].Text[0], "T2");
}

TEST_F(TextDialogs, AReservedCharacterOrAnEmptyTextIsRefused)
{
    const QString before = savedText();
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        ui.type("Edit1", "A·B");
        test::expectMessage("");
        // A refused OK leaves the dialog open, so the same script can go on to try the empty text
        // and then has to cancel.
        EXPECT_FALSE(ui.ok());
        ui.click("BtnRAZ");
        test::expectMessage("Le texte ne peut être vide.");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_FALSE(edit(Text));
    EXPECT_EQ(savedText(), before);
}

TEST_F(TextDialogs, AProductCodeCannotBeAFreeText)
{
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        ui.type("Edit1", "#1#PRIX");
        // Typing is enough to bring up the panel; OK is not involved.
        EXPECT_TRUE(ui.isShown("PanInfo"));
        EXPECT_EQ(ui.text("LabXLSI1"), "La base de donnée ne peut pas être utilisée pour un texte");
        ui.cancel();
    });
    edit(Text);
}

TEST_F(TextDialogs, APlacedTextKeepsItsFontForTheNextOne)
{
    TTexte text = freeText("Nouveau", {});
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Placer un texte");
        // The text is not in the symbol yet, and the box that spreads the font to others is
        // disabled.
        EXPECT_FALSE(ui.isEnabled("CBAPT"));
        ui.type("SN1", "7").check("CB2");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_TRUE(askText(window(), text));
    EXPECT_EQ(text.Police.Haut, 700);
    EXPECT_EQ(window().history().undoCount(), 0);

    TTexte next = freeText("Suivant", {});
    test::expectDialog("Dlg105", [](test::Ui& ui) {
        // `next` was made with the default font, so the 7 and the tick come from the text placed
        // before it.
        EXPECT_EQ(ui.text("SN1"), "7");
        EXPECT_TRUE(ui.isChecked("CB2"));
        ui.cancel();
    });
    EXPECT_FALSE(askText(window(), next));
}

TEST_F(TextDialogs, TheTextGridSortsNaturallyButOnlyOkKeepsTheOrder)
{
    TSymbole& s = window().documentWithoutUndo().symbol();
    // Compared character by character, T10 would come before T2; by number, 2 comes before 10. The
    // texts are stored in the wrong order on purpose, so a kept sort shows.
    s.LTe = {freeText("T10", {10000, 9000}), freeText("T2", {10000, 9400})};
    const QString before = savedText();
    test::expectDialog("Dlg20", [](test::Ui& ui) {
        EXPECT_EQ(ui.window<QWidget>().windowTitle(), "Editer les textes");
        ui.cancel();
    });
    run(Cmd::EditTexts);
    EXPECT_EQ(savedText(), before);

    test::expectDialog("Dlg20", [](test::Ui& ui) {
        EXPECT_EQ(ui.text("LabNb"), "[ 0 / 2 ]");
        // BtnTous ticks both rows, which the counter shows, and after OK the texts are invisible.
        ui.click("BtnTous");
        EXPECT_EQ(ui.text("LabNb"), "[ 2 / 2 ]");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::EditTexts);
    EXPECT_EQ(symbol().LTe[0].Text[0], "T2");
    EXPECT_TRUE(symbol().LTe[1].IsInvisible());
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Editer les textes");
}

} // namespace quimbel::plenor
