/*
 * Tests the dialogs that choose a symbol from the libraries: "Dlg100" for placing and replacing,
 * and "Dlg148" for searching. Some tests build the dialog directly and look at its state, while
 * others go through a command and then click on the folio to see which symbol arrives. They rely
 * on the files that LibraryTest stores: two contacts in the first library and "Contact libre" in
 * the second.
 */
#include "core/editor/library/dialogs/symbol_chooser_dialog.h"
#include "core/editor/library/dialogs/symbol_search_dialog.h"
#include "core/editor/library/symbol_gallery.h"
#include "library_test.h"
#include "schematic_editor/tools/placing/placing_commands.h"

namespace quimbel::zarvel {

using testing::ElementsAre;
using LibraryDialogs = LibraryTest;

TEST_F(LibraryDialogs, ThePlacingDialogHandsOverTheAdjustedSymbol)
{
    open();
    run(Cmd::PlaceSymbol);
    // The command returns with the dialog still open, so it is looked up among the frame's
    // children and not registered beforehand.
    test::Ui ui(*frame().findChild<QDialog*>("Dlg100"));
    ui.click("B14").check("CBLBr").choose("LBDir", "Contacts NO NF").choose("FLB", "contact no");
    // Pressing Button6 opens this second dialog, so the answer has to be ready first.
    test::expectDialog("Dlg128", [](test::Ui& pins) { pins.ok(); });
    ui.click("Button6");
    ui.click("RB6").check("CB2", false).click("RBt3").check("CBmH").gallery("placing_dlg100");
    EXPECT_EQ(ui.text("PanGrille"), "Grille: 2 mm");
    EXPECT_EQ(ui.text("PanLBr"), "Broche: 8 mm");
    ASSERT_TRUE(ui.ok());

    click({8000, 8000});
    ASSERT_EQ(schema().ListS.size(), 1);
    const TSymbole& placed = schema().ListS[0];
    EXPECT_EQ(placed.Divers.Fichier.Fichier, "contact no");
    EXPECT_FALSE(placed.Champ[1].Visible);
    // The contact must come out at twice its normal size, so its box is at least as high as two
    // pin spans.
    EXPECT_GT(placed.CalculerTaille().height(), 2 * samplePinSpan - 1);

    // A dialog built afterwards starts on the symbol used last, so the choice outlives the first
    // dialog.
    const TDlg100 later(nullptr, OptionsCourantes);
    EXPECT_EQ(later.Abreviation(), "CONTACT NO");
}

// The search for "CONTACT" finds three files, two in the first library and one in the second. With
// the first library unticked just the one marked D2 is left, and a double click on it accepts the
// dialog and moves it to library 2.
TEST_F(LibraryDialogs, TheSearchCoversTheTickedLibraries)
{
    TDlg100 dialog(nullptr, OptionsCourantes,
                   {.PreSelection = {{1, "Contacts NO NF\\CONTACT NO"}}});
    test::Ui ui(dialog);
    EXPECT_EQ(dialog.Abreviation(), "CONTACT NO");
    // The fixture gives the third library no folder, so there is nothing to search in it.
    EXPECT_FALSE(ui.isEnabled("CBC3"));

    // Meant for the "c*" search: wildcards are refused with a message and the dialog stays usable.
    test::expectMessage("sont interdits");
    ui.type("EditC", "c*").click("BitBtnC1");
    ui.type("EditC", "CONTACT").press("EditC", Qt::Key_Return);
    EXPECT_EQ(ui.text("LabFLB"), "[ Nombre de fichiers: 3 ]");
    ui.check("CBC1", false).click("BitBtnC1");
    ASSERT_THAT(ui.items("LBC"), ElementsAre("D2:  Divers/Contact libre.xsy"));
    ui.doubleClickCell("LBC", 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.IndexDossierActuel(), 2);
}

TEST_F(LibraryDialogs, LibrairiePlusOpensTheQuickSetUp)
{
    TDlg100 dialog(nullptr, OptionsCourantes, {});
    test::Ui ui(dialog);
    test::expectDialog("DlgConfigLib", [](test::Ui& quick) { quick.cancel(); });
    ui.click("BitBtn4");
}

// An empty file is listed like the others, but selecting it has to disable OK, which was enabled
// for the selection before it.
TEST_F(LibraryDialogs, AnUnreadableFileCannotBeChosen)
{
    QFile damaged(libraryFile("Bobines/cassée"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    TDlg100 dialog(nullptr, OptionsCourantes);
    test::Ui ui(dialog);
    EXPECT_TRUE(ui.isEnabled("OK"));
    EXPECT_FALSE(ui.choose("FLB", "cassée").isEnabled("OK"));
}

// The coil becomes a contact with pins 21-22, while its first pin stays at the same point and its
// name and its one placed slave are kept.
TEST_F(LibraryDialogs, ReplacingKeepsThePlaceTheNameAndTheSlaves)
{
    open(Sketch().coil("KM1", {4000, 4000}).contact("KM1", {8000, 4000}).link("KM1"));
    // Only the folder is chosen, so OK takes the file that the dialog selects in it by itself.
    test::expectDialog("Dlg100", [](test::Ui& ui) { ui.choose("LBDir", "Contacts NO NF").ok(); });
    RemplacerSymbole(window(), schema().ListS[0]);

    const TSymbole& replaced = schema().ListS[0];
    EXPECT_EQ(replaced.TexteNumBroche(), "21-22");
    EXPECT_EQ(replaced.LBr[0].Pos, (TPoint{4000, 4000}));
    EXPECT_EQ(replaced.Nom(), "KM1");
    EXPECT_EQ(replaced.NbRefCroisePlace(), 1);
}

TEST_F(LibraryDialogs, AResultOfTheSearchIsPlacedFromTheGallery)
{
    // A folder without symbols, sorted ahead of the others, which the search has to pass over.
    QDir().mkpath(OptionDossier.ZV_RepSym1 + "A vide");
    open();
    test::expectDialog("Dlg148", [](test::Ui& ui) {
        EXPECT_TRUE(ui.isShown("PanFiltre"));
        ui.type("EditC", "contact").click("BitBtnC1").gallery("placing_dlg148");
        const auto& gallery = ui.get<SymbolGallery>("Galerie");
        // Clicking the third result ends the dialog without OK and starts the placing. Cells count
        // from 0 and the two contacts of the first library come before it.
        QTest::mouseClick(gallery.viewport(), Qt::LeftButton, {}, gallery.cellRect(2).center());
    });
    run(Cmd::SearchSymbol);
    click({4000, 4000});
    ASSERT_EQ(schema().ListS.size(), 1);
    EXPECT_EQ(schema().ListS[0].PathName(), "Divers\\Contact libre");
}

TEST_F(LibraryDialogs, APreselectedSymbolIsFoundByItsNameAlone)
{
    TDlg148 dialog(nullptr, OptionsCourantes);
    // The folder is left empty and the case differs from the file's name; the dialog still has to
    // find the symbol in "Divers" of the second library.
    dialog.preselect({"", "contact libre"});
    test::Ui ui(dialog);
    EXPECT_TRUE(ui.isChecked("RB1"));
    EXPECT_EQ(ui.text("LabDir2"), "Divers");
    EXPECT_EQ(ui.text("LabIF1"), "Contact libre:");
    ui.gallery("placing_dlg148_one");

    // One right click raises both: the menu entry is picked first, and following its empty link
    // then gives the message.
    test::expectMenu("Contact libre.xsy: Suivre le lien Internet 1");
    test::expectMessage("Lien internet vide");
    ui.click("SBP", Qt::RightButton);
    EXPECT_TRUE(ui.ok());
}

} // namespace quimbel::zarvel
