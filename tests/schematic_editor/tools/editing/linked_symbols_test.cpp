/*
 * Exercises the editing tools on a coil linked as master to a contact as slave: deletion, block
 * copies, rotation, pins, texts, attributes and the round trip through the symbol editor. The
 * fixture opens that pair before each test, and most dialogs are reached by a right click through
 * chooseOnCoil(). Expected menus, messages and dialogs are registered before the mouse action that
 * raises them. Tests then read the schema back, and expectPairLinked() checks that the references
 * between master and slave still lead to each other.
 */
#include "core/editor/tools/symbol/symbol_editor_hand_over.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/desktop/single_instance.h"
#include "core/model/symbol/symbol_file.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QPushButton>
#include <QTableWidget>

namespace quimbel::zarvel {

class LinkedSymbols : public ZarvelTest {
protected:
    // Lies 800 below the coil's origin at (4000, 4000), for clicks meant for the coil and not for
    // the contact at x 8000.
    static constexpr TPoint onCoil{4000, 4800};

    LinkedSymbols()
    {
        // Switched off before every test, so that deletions meet only the questions the tests
        // announce.
        OptionsCourantes.ConfirmerDelete = false;
        open(Sketch(2).coil("KM1", {4000, 4000}).contact("KM1", {8000, 4000}).link("KM1"));
    }

    // The right click comes last because it opens the menu, whose chosen item opens the dialog;
    // both expectations must already be registered by then.
    void chooseOnCoil(const QString& item, const QString& dialog,
                      std::function<void(test::Ui&)> drive)
    {
        run(Cmd::Modify);
        test::expectMenu(item);
        test::expectDialog(dialog, std::move(drive));
        rightClick(onCoil);
    }

    // Takes the index of the master and requires the slave directly behind it in ListS.
    void expectPairLinked(int master)
    {
        const TListSym& symbols = schema().ListS;
        ASSERT_GT(symbols.size(), master + 1);
        // Compares addresses, not names. A copied pair at index 2 whose references still led to
        // the pair at index 0 would fail here.
        EXPECT_EQ(symbols.SymboleID(symbols[master + 1].RefCroise.Maitre.ID), &symbols[master]);
        EXPECT_EQ(symbols.SymboleID(symbols[master].LRe.at(0).Esclave.ID), &symbols[master + 1]);
    }
};

TEST_F(LinkedSymbols, DeletingAMasterAsksAboutItsSlaves)
{
    run(Cmd::Delete);
    test::expectDialog("Dlg134", [](test::Ui& ui) {
        ui.gallery("master_deletion");
        EXPECT_FALSE(ui.isEnabled("CB3"));
        test::expectMessage("Il faut choisir l'action à réaliser.");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    click(onCoil);
    EXPECT_EQ(schema().ListS.size(), 2);
    // Neither the refused OK nor the Cancel may leave an undo step behind.
    EXPECT_FALSE(window().history().canUndo());

    test::expectDialog("Dlg134", [](test::Ui& ui) { ui.click("RB2").check("CB2").ok(); });
    click(onCoil);
    ASSERT_EQ(schema().ListS.size(), 1);
    // Only the coil is deleted. The contact stays and its name shows that it once belonged to KM1.
    EXPECT_EQ(schema().ListS[0].Nom(), "Ex - KM1");
}

TEST_F(LinkedSymbols, TheQuestionOfABlockRefusesItsCancelButton)
{
    run(Cmd::DeleteBlock);
    test::expectDialog("Dlg134", [](test::Ui& ui) {
        test::expectMessage("Une supression de bloc est en cours");
        // Cancel only raises the message and leaves the dialog open, so the choice and the OK can
        // follow in the same handler.
        ui.cancel();
        ui.click("RB1").ok();
    });
    drag({2000, 2000}, {6000, 8000});
    // The dragged rectangle ends at x 6000 and misses the contact at x 8000. The contact goes all
    // the same, since RB1 takes the slaves with their master.
    EXPECT_TRUE(schema().ListS.empty());
}

TEST_F(LinkedSymbols, ABlockKeepsItsLinksThroughTheClipboardAndThroughAFile)
{
    // With the references excluded, the copies would lose the links this test checks.
    OptionsCourantes.CopieBloc.ExclureRefC = false;
    const QString path = test::scratchPath("pair.kvb");
    run(Cmd::SaveBlock);
    test::expectChooser(path);
    drag({2000, 2000}, {10000, 8000});

    EXPECT_FALSE(frame().commands().action(Cmd::PastePart).isEnabled());
    run(Cmd::CopyPart);
    test::expectMessage("Cette partie est copiée.");
    drag({2000, 2000}, {10000, 8000});
    // An empty area is reported and does not replace the part copied just before: the paste below
    // still works.
    drag({20000, 12000}, {22000, 14000});
    EXPECT_EQ(statusText(), "Ce bloc est vide");

    open();
    run(Cmd::PastePart);
    click({8000, 6000});
    // A second paste at the same point would put symbols on top of each other. It is refused, so
    // the list holds one pair from the clipboard.
    click({8000, 6000});
    EXPECT_EQ(statusText(), "Juxtaposition d'un des symboles");
    test::expectChooser(path);
    run(Cmd::OpenBlock);
    moveTo({16000, 12000});
    photograph("placing_a_block");
    click({16000, 12000});
    // Two symbols come from the clipboard and two from the file, in that order, hence the masters
    // at indexes 0 and 2.
    EXPECT_EQ(schema().ListS.size(), 4);
    expectPairLinked(0);
    expectPairLinked(2);
    // KM1 is already taken by the pasted pair, so the coil from the file gets a name of its own.
    EXPECT_EQ(schema().ListS[2].Nom(), "KM1( Copié )");
}

TEST_F(LinkedSymbols, ASymbolIsTurnedAboutItsOrigin)
{
    chooseOnCoil("Tourner le symbole...", "Dlg19", [](test::Ui& ui) {
        test::expectMessage("rotation de 180 °", Answer::Yes);
        ui.gallery("rotate_symbol").type("SN1", "180").ok();
    });
    // The origin keeps its place and the second pin turns to the other side of it, from below y
    // 4000 to above.
    EXPECT_EQ(schema().ListS[0].LBr[1].Pos, (TPoint{4000, 4000 - samplePinSpan}));
}

TEST_F(LinkedSymbols, ATurnIsCheckedThenConfirmedAndItsChoicesComeBack)
{
    const QString before = savedText();
    chooseOnCoil("Tourner le symbole...", "Dlg19", [](test::Ui& ui) {
        // Both values lie beyond a full turn, one on each side, and are refused before any
        // confirmation is asked.
        for (const char* angle : {"400", "-361"}) {
            test::expectMessage("Valeur non valide");
            EXPECT_FALSE(ui.type("SN1", angle).ok());
        }
        // Answering No returns to the open dialog with the symbol unturned, so OK reports false.
        test::expectMessage("rotation de -90 °", Answer::No);
        EXPECT_FALSE(ui.type("SN1", "-90").click("RB10").ok());
        ui.cancel();
    });
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().canUndo());

    // The modify tool is still the current one.
    test::expectMenu("Tourner le symbole...");
    test::expectDialog("Dlg19", [](test::Ui& ui) {
        // The angle and the option are remembered although the dialog was cancelled.
        EXPECT_EQ(ui.text("SN1"), "-90");
        EXPECT_TRUE(ui.isChecked("RB10"));
        ui.cancel();
    });
    rightClick(onCoil);
}

TEST_F(LinkedSymbols, APinIsRenamedAndSwapsItsNumberWithAnother)
{
    chooseOnCoil("Modifier la broche...", "Dlg01", [](test::Ui& ui) {
        ui.gallery("pin").type("Edit1", "Phase").check("CBPer3").choose("LBBroche", 0);
        // Entry 0 is the pin being edited, which cannot be swapped with itself; entry 1 is the
        // other pin.
        test::expectMessage("ne peut être permuté avec elle même");
        EXPECT_FALSE(ui.ok());
        ui.choose("LBBroche", 1).ok();
    });
    const TListBro& pins = schema().ListS[0].LBr;
    // Joins the new name with both numbers: "Phase", then A2 on the first pin and A1 on the
    // second. Only the numbers are swapped, the pins stay where they were.
    EXPECT_EQ(pins[0].Nom + pins[0].Num + pins[1].Num, "PhaseA2A1");
    EXPECT_EQ(pins[0].Pos, (TPoint{4000, 4000}));
}

TEST_F(LinkedSymbols, TextsAreListedInNaturalOrder)
{
    TSymbole& coil = window().documentWithoutUndo().ListS[0];
    // Stored with T10 first, as plain text order would have it. Natural order has to put T2 ahead.
    coil.LTe = {{0, {}, "T10", {}, alignLeft, {}}, {0, {}, "T2", {}, alignLeft, {}}};
    chooseOnCoil("Editer les textes...", "Dlg20",
                 [](test::Ui& ui) { ui.clickCell("Grid", 0, 1).gallery("symbol_texts").ok(); });
    // The cell clicked in row 0 belonged to T2, so the grid was sorted already, and OK stores the
    // texts in that order.
    EXPECT_EQ(coil.LTe[0].Text[0], "T2");
    EXPECT_TRUE(coil.LTe[0].IsInvisible());
    EXPECT_FALSE(coil.LTe[1].IsInvisible());
}

TEST_F(LinkedSymbols, TextsAreSavedAsAWorkbookAndAForbiddenCharacterIsRefused)
{
    window().documentWithoutUndo().ListS[0].LTe = {{0, {}, "T1", {}, alignLeft, {}}};
    const QString before = savedText();
    const QString workbook = test::scratchPath("textes.xlsx");
    chooseOnCoil("Editer les textes...", "Dlg20", [&](test::Ui& ui) {
        test::expectChooser(workbook);
        ui.click("BtnXLS");
        // 0xB7 is the middle dot, put between "T" and "2" as a character the dialog refuses.
        ui.get<QTableWidget>("Grid").item(0, 2)->setText(QString("T") + QChar(0xB7) + "2");
        test::expectMessage("Les caractères suivants");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    EXPECT_TRUE(QFileInfo::exists(workbook));
    EXPECT_EQ(savedText(), before);
}

TEST_F(LinkedSymbols, OnlyTheChosenAttributesGoToTheChosenSymbols)
{
    TSymbole& coil = window().documentWithoutUndo().ListS[0];
    coil.RefConstr = {.Nom = "Maker", .Ref1 = "R1"};
    coil.LPd = {{"Relais", "A"}, {"Socle", "B"}};
    chooseOnCoil("Copier les attributs du symbole...", "Dlg159", [](test::Ui& ui) {
        test::expectMessage("Aucun symbole cible n'est défini.");
        EXPECT_FALSE(ui.ok());
        ui.click("BitBtn18").check("CBRc1").check("CBCl1").check("CBCo1").check("CBCl2");
        ui.gallery("copy_attributes").ok();
    });
    const TSymbole& contact = schema().ListS[1];
    // Ref1 was left unchecked, so just the name arrives. Likewise only the first of the two
    // product entries is copied.
    EXPECT_EQ(contact.RefConstr, TParamRefConstr{.Nom = "Maker"});
    EXPECT_EQ(contact.LPd, (TListNewProduitData{{"Relais", "A"}}));
}

TEST_F(LinkedSymbols, AnEditedSymbolComesBackWithItsPlaceNameAndLinks)
{
    // Plays the symbol editor: it changes the file named by its first argument before start()
    // returns, so the result is ready when the button is clicked.
    struct EditingLauncher : Launcher {
        bool start(const QString&, const QStringList& arguments, const QString&) override
        {
            TSymbole edited = readSymbolFile(arguments.at(0));
            edited.LCo.clear();
            edited.Champ[1].Text = "other";
            // Moves the symbol away from its place in the schematic, so the origin checked at the
            // end has to be restored on return.
            edited.Positionner({});
            writeSymbolFile(edited, arguments.at(0));
            return true;
        }
    } editor;
    Launcher* previous = installLauncher(&editor);
    window().extension<SymbolEditorHandOver>().start(schema().ListS[0]);
    // The launcher is a local object, so the previous one is put back before it goes out of scope.
    installLauncher(previous);
    photograph("symbol_handed_over");

    window().findChild<QPushButton*>("BtnXSYwsOK")->click();
    EXPECT_TRUE(schema().ListS[0].LCo.empty());
    EXPECT_EQ(schema().ListS[0].Nom(), "KM1");
    EXPECT_EQ(schema().ListS[0].Origine, (TPoint{4000, 4000}));
    expectPairLinked(0);
}

TEST_F(LinkedSymbols, AcceptingBeforeTheSymbolEditorSavedChangesNothingAndSaysSo)
{
    struct IdleLauncher : Launcher {
        bool start(const QString&, const QStringList&, const QString&) override { return true; }
    } editor;
    const QString before = savedText();
    Launcher* previous = installLauncher(&editor);
    window().extension<SymbolEditorHandOver>().start(schema().ListS[0]);
    installLauncher(previous);

    test::expectMessage("n'a pas encore été sauvé");
    window().findChild<QPushButton*>("BtnXSYwsOK")->click();
    EXPECT_EQ(savedText(), before);
    EXPECT_EQ(window().history().undoCount(), 0);
    // The button stays, so the symbol can still be accepted once the editor has saved it.
    EXPECT_TRUE(window().findChild<QPushButton*>("BtnXSYwsOK")->isVisible());
}

TEST_F(LinkedSymbols, NoSymbolIsLentWhileTheSymbolEditorRuns)
{
    struct RefusingLauncher : Launcher {
        bool start(const QString&, const QStringList&, const QString&) override
        {
            ADD_FAILURE() << "the symbol editor was started twice";
            return false;
        }
    } editor;
    // Holds the editor's instance name until the test ends, which makes it look as if the editor
    // were running.
    const SingleInstance running("Plenor");
    Launcher* previous = installLauncher(&editor);
    test::expectMessage("Ce programme est déjà en cours d'éxécution");
    test::expectMessage("Le logiciel Plenor fonctionne déjà.\rL'action en cours est annulée.");
    window().extension<SymbolEditorHandOver>().start(schema().ListS[0]);
    installLauncher(previous);

    // No button to accept the symbol was created, as the launch was given up before the hand-over.
    EXPECT_EQ(window().findChild<QPushButton*>("BtnXSYwsOK"), nullptr);
}

} // namespace quimbel::zarvel
