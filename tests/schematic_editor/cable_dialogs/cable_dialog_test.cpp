/*
 * Drives the cable dialog Dlg174 and the core dialogs Dlg176 and Dlg177 through the editor, then
 * checks the resulting schema. The helpers give four upright wires, bare, under one four-core
 * cable, or under three one-core definitions sharing a designator. Answers to dialogs, menus and
 * messages are registered before the click or OK that raises them. The document's text is saved
 * before an action and compared after a cancel, a refusal or an undo, which shows that nothing
 * else has changed.
 */
#include "core/model/cable/cable_cores.h"
#include "core/model/wiring/wires/attached_wires.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QApplication>
#include <QClipboard>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::expectMenu;
using test::expectMessage;
using test::Ui;

// Lies between 2000 and 10000, the ends of the wires, so a horizontal line at this height meets
// each wire it passes.
constexpr int cableHeight = 6000;

/// Four upright wires, 2 cm apart, from x = 4000.
Sketch fourWires()
{
    Sketch sketch;
    // The bound is inclusive, so x takes 4000, 6000, 8000 and 10000. Lengths are in hundredths of
    // a millimetre, hence 2000 for 2 cm.
    for (int x = 4000; x <= 10000; x += 2000)
        sketch.wire({x, 2000}, {x, 10000});
    return sketch;
}

/// A cable across the wires between `fromX` and `toX`, one core on each, named by the notation.
TDefCable cableOver(const TSchema& wired, const QString& designator, int fromX, int toX,
                    const QString& notation)
{
    TDefCable cable;
    cable.A1 = {fromX, cableHeight};
    cable.A2 = {toX, cableHeight};
    cable.Repere.Text = designator;
    // The wires are looked up along the line from A1 to A2, so both ends must be set by now. The
    // notation comes after, as it names cores that must already exist.
    AjouterBrin(cable, ChercherFilSurDefCable(wired.ListF, cable));
    ModifierNotationBrin(cable, notation);
    return cable;
}

// The line runs from 3000 to 11000, 1000 beyond the outer wires, so it meets all four and takes
// the cores 1 to 4.
TSchema fourCoreCable()
{
    Sketch sketch = fourWires();
    return sketch.add(cableOver(sketch, "W1", 3000, 11000, "1-2-3-4"));
}

/// Three definitions of W3, one over each of the first three wires.
TSchema threeDefinitionsOfOneCable()
{
    Sketch sketch = fourWires();
    // Taken before the loop, so that each definition looks for its wires in the bare drawing,
    // whatever cables have been added since.
    const TSchema wired = sketch;
    const QStringList cores{"1", "2", "3"};
    for (int index = 0; index < 3; ++index) {
        // The definitions span 3400 to 4600, 5400 to 6600 and 7400 to 8600. With 600 on each side
        // and wires 2000 apart, each one meets a single wire.
        const int x = 4000 + 2000 * index;
        sketch.add(cableOver(wired, "W3", x - 600, x + 600, cores[index]));
    }
    return sketch;
}

using CableDialogs = ZarvelTest;

TEST_F(CableDialogs, ACableTracedAcrossFourWiresTakesFourCoresWithItsDialogInOneStep)
{
    open(fourWires());
    const QString before = savedText();
    run(Cmd::DrawCableDefinition);
    click({3000, cableHeight});
    moveTo({11000, cableHeight});
    // The second click ends the line and opens the dialog, so the answers are registered here,
    // between the two clicks.
    expectDialog("Dlg174", [](Ui& ui) {
        EXPECT_EQ(ui.text("EditNot"), "1-2-3-4");
        EXPECT_EQ(ui.text("LabInfo1"), "Notation correcte");
        EXPECT_EQ(ui.text("LabNbBrin"), "[ 4 ]");
        ui.type("E1", "Commande").gallery("cable_definition_dialog");
        EXPECT_TRUE(ui.ok());
    });
    click({11000, cableHeight});

    ASSERT_EQ(schema().ListDCa.size(), 1);
    const TDefCable& cable = schema().ListDCa[0];
    EXPECT_EQ(cable.Repere.Text, "W1");
    EXPECT_EQ(cable.Brin.Notation, "1-2-3-4");
    ASSERT_EQ(cable.LBrinC.size(), 4U);
    // A core sits where the cable crosses its wire, not at the ends of the cable: 4000 for index
    // 0, 10000 for index 3.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(cable.LBrinC[index].Pos, (TPoint{4000 + 2000 * index, cableHeight}));
    EXPECT_EQ(cable.Champ[1].Text, "Commande");

    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
    // Nothing is left to undo, so the cable, its cores and the field typed in the dialog made a
    // single step.
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(CableDialogs, ANewCableTakesTheLooksOfTheLastOneButAChangedCableKeepsItsOwn)
{
    open(fourWires());
    run(Cmd::DrawCableDefinition);
    // The first pass sets the shape and the width. The second types only a notation, so the checks
    // shared by both passes show that it was offered the looks of the first.
    for (const int y : {4000, 8000}) {
        // The second line crosses the same wires as W1, which raises this question. Yes gives the
        // new definition the designator W1 too.
        if (y == 8000)
            expectMessage("Il y a déjà un câble sur un des conducteurs: W1", Answer::Yes);
        expectDialog("Dlg174", [y](Ui& ui) {
            if (y == 4000)
                ui.click("RBT3E").type("SNTrait", "0.8");
            else
                ui.type("EditNot", "5-6-7-8");
            EXPECT_TRUE(ui.isChecked("RBT3E"));
            EXPECT_EQ(ui.text("SNTrait"), "0.8");
            EXPECT_TRUE(ui.ok());
        });
        click({3000, y});
        click({11000, y});
    }
    ASSERT_EQ(schema().ListDCa.size(), 2);
    EXPECT_EQ(schema().ListDCa[1].Repere.Text, "W1") << "it continues the cable";
    EXPECT_EQ(schema().ListDCa[1].TypeDefCable, TTypeDefCable::tdc_blinde_Ellipse);
    EXPECT_EQ(schema().ListDCa[1].Trait.Width, 80);

    // This cable was built by the helper with the default looks. Its dialog must show those, not
    // the shape and the 0.8 used last.
    open(fourCoreCable());
    run(Cmd::Modify);
    expectDialog("Dlg174", [](Ui& ui) {
        EXPECT_TRUE(ui.isChecked("RBT1"));
        EXPECT_EQ(ui.text("SNTrait"), "0.4");
        ui.cancel();
    });
    // 5000 is halfway between the wires at 4000 and 6000, so the click meets the cable alone.
    click({5000, cableHeight});
}

TEST_F(CableDialogs, CancellingTheDialogOfATracedCableLeavesNoCableAndNoStep)
{
    open(fourWires());
    const QString before = savedText();
    run(Cmd::DrawCableDefinition);
    click({3000, cableHeight});
    // A designator is typed before the cancel, so that there is an edit to lose as well as a
    // cable.
    expectDialog("Dlg174", [](Ui& ui) { ui.type("EditRepere", "W7").cancel(); });
    click({11000, cableHeight});

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(CableDialogs, ANewDesignatorGoesToAllTheDefinitionsOfTheCableInOneStep)
{
    open(threeDefinitionsOfOneCable());
    const QString before = savedText();
    run(Cmd::Modify);
    expectDialog("Dlg174", [](Ui& ui) {
        EXPECT_THAT(ui.items("LBAutreC").join('\n').toStdString(),
                    testing::HasSubstr("Nombre de câble W3: 3"));
        // Registered inside the dialog's own handler, because the question is raised by OK while
        // the dialog is still open.
        expectMessage("Nombre de repère(s) ( câble(s) ) concerné(s): 3", Answer::Yes);
        // A width of 1 mm is stored as 100. CBT2 spreads it to the other cables, beside the
        // designator that the answer Yes spreads.
        ui.type("SNTrait", "1").check("CBT2");
        EXPECT_TRUE(ui.type("EditRepere", "W4").ok());
    });
    // 3600 is on the first definition, which starts at 3400, and left of its wire at 4000.
    click({3600, cableHeight});

    for (const TDefCable& cable : schema().ListDCa) {
        EXPECT_EQ(cable.Repere.Text, "W4");
        EXPECT_EQ(cable.Trait.Width, 100) << "\"A tous les câbles du schéma\"";
    }
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(CableDialogs, AnsweringNoRenamesOnlyTheCableOfTheDialog)
{
    open(threeDefinitionsOfOneCable());
    const QString before = savedText();
    // Built directly instead of through a click, so that OK can be refused and then tried again on
    // the same dialog.
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[1]);
    Ui ui(dialog);
    // Cancel and No differ: Cancel makes OK fail and keeps the typed designator in the dialog,
    // while No accepts it for this definition only, so W3 stays on the first.
    expectMessage("Voulez vous changer TOUS les repères ?", Answer::Cancel);
    EXPECT_FALSE(ui.type("EditRepere", "W4").type("E2", "Nexal").ok());
    EXPECT_EQ(ui.text("EditRepere"), "W4");
    EXPECT_EQ(savedText(), before) << "a refusal writes nothing";
    expectMessage("Voulez vous changer TOUS les repères ?", Answer::No);
    ASSERT_TRUE(ui.ok());
    EXPECT_EQ(schema().ListDCa[0].Repere.Text, "W3");
    EXPECT_EQ(schema().ListDCa[1].Repere.Text, "W4");
}

TEST_F(CableDialogs, CancelAfterEditsLeavesTheDocumentAndItsUndoAsTheyWere)
{
    open(fourCoreCable());
    const QString before = savedText();
    run(Cmd::Modify);
    expectDialog("Dlg174", [](Ui& ui) {
        // The edits cover a field, the notation, the shape, a tick box and the width, so a value
        // written before OK would show in the saved text.
        ui.type("E1", "Puissance").type("EditNot", "4-3-2-1").click("RBT3E").check("CBNomP2");
        ui.type("SNTrait", "1").cancel();
    });
    click({5000, cableHeight});

    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(CableDialogs, ProductsTypedInTheListGoToTheCableAndItsFieldsToTheOthersOfItsDesignator)
{
    open(threeDefinitionsOfOneCable());
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
    Ui ui(dialog);
    // The first Btn10 finds a class but no code yet, which raises this message and adds nothing.
    // The next two add H07 and U1000.
    expectMessage("La classe ou le code est vide.");
    ui.type("CB108", "CABLE").click("Btn10");
    ui.type("CB109", "H07").click("Btn10").type("CB109", "U1000").click("Btn10");
    EXPECT_EQ(ui.items("LBProduit"), (QStringList{"CABLE / H07", "CABLE / U1000"}));
    ui.click("BitBtn19");
    // The products are separated by a carriage return alone, with none after the last.
    EXPECT_EQ(QApplication::clipboard()->text(), "CABLE / H07\rCABLE / U1000");
    expectMessage("Il faut sélectionner un produit.");
    ui.click("Btn11");
    ui.choose("LBProduit", 0).click("Btn11");
    EXPECT_EQ(ui.text("LabNbPro"), "[ 1 ]");
    EXPECT_EQ(ui.text("PanProd"), "Produit 1: CABLE / U1000");

    // Only the first of the three definitions has a product at this point. Answering No makes OK
    // fail and leaves the dialog open.
    expectMessage("Au moins un autre câble", Answer::No);
    EXPECT_FALSE(ui.ok()) << "the others have no product";
    // The two boxes together carry the fields and the products to the other definitions. The
    // difference is gone, so OK asks nothing this time.
    ui.type("E1", "Commande").check("CBCopie1").check("CBCopie2");
    ASSERT_TRUE(ui.ok()) << "the copy makes the products the same";
    for (const TDefCable& cable : schema().ListDCa) {
        EXPECT_EQ(cable.Champ[1].Text, "Commande");
        EXPECT_EQ(cable.LPd, (TListNewProduitData{{"CABLE", "U1000"}}));
    }
    run(Cmd::Undo);
    EXPECT_TRUE(schema().ListDCa[1].LPd.empty());
}

TEST_F(CableDialogs, AWrongNotationIsRefusedWithWhatIsWrongWithIt)
{
    open(fourCoreCable());
    const QString before = savedText();
    // The cable has four cores. The cases are a repeated name, an empty name, three names, a
    // hyphen at the end, and five names of which two differ only by case.
    const std::vector<std::pair<QString, QString>> cases{
        {"1-2-3-1", "Doublon: 1"},
        {"1-2--3", "Nom de brin vide"},
        {"1-2-3", "Nombre de brins de la notation: 3"},
        {"1-2-3-4-", "Dernier caractère faux"},
        {"1-2-3-a-A", "Nombre de brins différent"},
    };
    TDlg174 dialog(window(), TDlgActionMode::aModifier, schema().ListDCa[0]);
    Ui ui(dialog);
    for (const auto& [notation, reason] : cases) {
        expectMessage(reason);
        EXPECT_FALSE(ui.type("EditNot", notation).ok()) << notation.toStdString();
        // The third and the last reasons share their first twelve characters, "Nombre de br", so
        // only the expected message tells these two apart.
        EXPECT_EQ(ui.text("LabInfo1").left(12), reason.left(12)) << notation.toStdString();
    }
    EXPECT_EQ(savedText(), before);
    // The same dialog accepts a right notation after five refusals, and the names go to the cores
    // in order, D to the fourth.
    ASSERT_TRUE(ui.type("EditNot", "A-B-C-D").ok());
    EXPECT_EQ(schema().ListDCa[0].LBrinC[3].Texte, "D");
}

TEST_F(CableDialogs, ADefinedCableIsPlacedWithTheWiresUnderItAsCores)
{
    open(fourWires());
    expectDialog("Dlg174", [](Ui& ui) {
        EXPECT_EQ(ui.text("LabNbBrin"), "[ 4 ]");
        ui.type("EditNot", "1-2-3-4-5");
        EXPECT_EQ(ui.text("LabNbBrin"), "[ 5 ]");
        // 80 mm is 8000 units, so from x = 3000 the full length would reach 11000 and cross four
        // wires. Three cores show that the cable stops before the wire at 10000.
        ui.type("EditNot", "A-B").type("SNDimE", "80");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::PlaceCableDefinition);
    moveTo({3000, cableHeight});
    click({3000, cableHeight});

    ASSERT_EQ(schema().ListDCa.size(), 1);
    const TDefCable& placed = schema().ListDCa[0];
    EXPECT_EQ(placed.A1, (TPoint{3000, cableHeight}));
    EXPECT_EQ(placed.Repere.Text, "W1");
    EXPECT_EQ(placed.LBrinC.size(), 3U) << "cut at the second of two cores spread over 8 cm";
}

TEST_F(CableDialogs, TheCablePopupSwapsTwoCoresAndRenamesOne)
{
    open(fourCoreCable());
    const QString before = savedText();
    run(Cmd::Modify);
    expectMenu("Permutter 2 brins...");
    expectDialog("Dlg176", [](Ui& ui) {
        EXPECT_EQ(ui.text("Lab3"), "Brin à permuter: 2");
        // The click is on the second wire, so core 2 is the one to swap. Entry 1 of the list is
        // core 2 itself and is refused; entry 3 is core 4, which turns 1-2-3-4 into 1-4-3-2.
        expectMessage("Permuter un brin avec lui même est inutile.");
        EXPECT_FALSE(ui.choose("CBox", 1).ok());
        ui.choose("CBox", 3).gallery("core_swap_dialog");
        EXPECT_EQ(ui.text("Lab6"), "1-4-3-2");
        EXPECT_TRUE(ui.ok());
    });
    rightClick({6000, cableHeight});
    EXPECT_EQ(schema().ListDCa[0].Brin.Notation, "1-4-3-2");
    EXPECT_EQ(schema().ListDCa[0].LBrinC[1].Texte, "4");

    // The fourth wire now carries the name 2 because of the swap, so replacing it by PE gives
    // 1-4-3-PE.
    expectMenu("Remplacer un brin...");
    expectDialog("Dlg177", [](Ui& ui) {
        expectMessage("Choix non réalisé");
        EXPECT_FALSE(ui.ok());
        ui.type("Ed1", "PE").gallery("core_replace_dialog");
        EXPECT_EQ(ui.text("Lab6"), "1-4-3-PE");
        EXPECT_TRUE(ui.ok());
    });
    rightClick({10000, cableHeight});
    EXPECT_EQ(schema().ListDCa[0].Brin.Notation, "1-4-3-PE");

    // The swap and the replacement are one step each, so two undos lead back to the start.
    run(Cmd::Undo);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CableDialogs, ReplacingByANameThatTheCableHasAsksFirst)
{
    open(threeDefinitionsOfOneCable());
    run(Cmd::Modify);
    expectMenu("Remplacer un brin...");
    expectDialog("Dlg177", [](Ui& ui) {
        // The click at 8000 meets the third definition, whose only core is 3. The name 1 belongs
        // to the first definition, so the check for duplicates covers all the definitions of W3.
        expectMessage("Ce câble comporte des brins en double ( 1 )", Answer::No);
        EXPECT_FALSE(ui.type("Ed1", "1").ok());
        ui.cancel();
    });
    // Still before the change, as the dialog opens only with the right click below.
    const QString before = savedText();
    rightClick({8000, cableHeight});
    EXPECT_EQ(savedText(), before);
}

} // namespace
} // namespace quimbel::zarvel
