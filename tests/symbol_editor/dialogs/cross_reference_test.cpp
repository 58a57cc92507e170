/*
 * Tests the cross-reference dialog, which links a symbol to contact symbols from a library or
 * gives it contacts of its own. The fixture writes a two-contact library to a scratch folder, and
 * the tests pick from it through the nested chooser. Each grid row is a linked symbol with a
 * quantity, while the symbol holds one entry per unit, so rows expand on OK and are grouped again
 * on opening. The first test carries the result into a schematic, where placed slaves take up the
 * master's entries.
 */
#include "core/foundation/settings/folder_options.h"
#include "core/model/schematic/cross_references/linking.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QTableWidget>

namespace quimbel::plenor {

using test::expectDialog;
using test::Ui;

/// A library whose family "Contacts" holds a normally closed and a normally open contact.
class CrossReferences : public PlenorTest {
protected:
    // Runs before each test, so each one starts with the same two files. The other three library
    // folders are emptied, which leaves the scratch folder as the one configured.
    CrossReferences()
    {
        OptionDossier.ZV_RepSym1 = test::scratchPath("sym_lies/");
        OptionDossier.ZV_RepSym2 = OptionDossier.ZV_RepSym3 = OptionDossier.ZV_RepSym4 = {};
        store("contact nc", sampleContact("S", {}, 0, TPosRefCroise::pNC));
        store("contact no", sampleContact("S"));
    }

    // Writes a symbol into the family folder under the given name. The symbol is taken by value,
    // so its file reference can be set to match the path without touching the caller's.
    static void store(const QString& name, TSymbole symbol)
    {
        // mkpath also succeeds when the folder is already there, so each call may repeat it.
        QDir().mkpath(OptionDossier.ZV_RepSym1 + "Contacts");
        symbol.Divers.Fichier = {.Dossier = "Contacts", .Fichier = name};
        writeSymbolFile(symbol, OptionDossier.ZV_RepSym1 + "Contacts/" + name + ".xsy");
    }

    /// Both contacts, chosen together.
    static void chooseBothContacts(Ui& ui)
    {
        // The chooser opens during the click on SB1, so its script has to be registered first.
        expectDialog("Dlg100", [](Ui& chooser) {
            chooser.choose("LBDir", "Contacts");
            chooser.get<QListWidget>("FLB").selectAll();
            EXPECT_TRUE(chooser.ok());
        });
        ui.click("SB1");
    }
};

// Follows linked contacts from the dialog to a schematic, where two placed slaves are tied to the
// master.
TEST_F(CrossReferences, LinkedSymbolsChosenTogetherMakeAMasterThatTheSchematicFills)
{
    open(sampleCoil("K"));
    expectDialog("Dlg15", [](Ui& ui) {
        chooseBothContacts(ui);
        QTableWidget& grid = ui.get<QTableWidget>("CAOGrid");
        // A failed ASSERT inside a script leaves the script and not the test; here it prevents
        // reading items of rows that do not exist.
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(grid.item(0, 0)->text(), "Contacts\\contact nc");
        EXPECT_EQ(ui.text("LBNb"), "[ 2 ]");
        // Column 1 is the quantity. One "contact nc" and two "contact no" make the three entries
        // checked below: index 0 is the closed contact, and index 2 is the second open one.
        grid.item(1, 1)->setText("2");
        ui.check("CB13");
        EXPECT_EQ(ui.text("PanCompo"), "( 01 - D )");
        ui.gallery("plenor_cross_references");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::CrossReferences);
    const TSymbole master = symbol();
    ASSERT_TRUE(master.IsMaitre());
    ASSERT_EQ(master.LRe.size(), 3U);
    EXPECT_EQ(master.LRe[0].Esclave.TypNoNc, TPosRefCroise::pNC);
    EXPECT_EQ(master.LRe[2].PathName(), "Contacts\\contact no");
    EXPECT_EQ(window().history().undoCount(), 1);

    // Placed in a schematic, each slave takes an entry, and the table says where it lies.
    TSchema schema;
    // The master has to be at index 0 and the slaves at 1 and 2, because the links below go by
    // index.
    schema.ListS.push_back(master);
    for (const int row : {4000, 8000}) {
        TSymbole slave = sampleContact("S", {12000, row});
        // The slaves carry the file name of the linked contact, of which the master has two
        // entries.
        slave.Divers.Fichier = {.Dossier = "Contacts", .Fichier = "contact no"};
        schema.ListS.push_back(slave);
    }
    for (int index = 1; index <= 2; ++index)
        ASSERT_TRUE(DefinirLiaison(schema, schema.ListS[0], schema.ListS[index]));
    // Two slaves are placed for three entries, so one entry stays free. The loop below therefore
    // looks for a position on taken entries alone.
    EXPECT_EQ(schema.ListS[0].NbRefCroisePlace(), 2);
    for (const TRefCroise& entry : schema.ListS[0].LRe) {
        if (entry.NonLibre()) {
            EXPECT_FALSE(entry.Esclave.Position.isEmpty());
        }
    }
}

// Two refused OKs, then an accepted contact, then Cancel: the symbol must come out with its old
// entries, no contacts and no undo step.
TEST_F(CrossReferences, RowsAreCheckedFirstAndContactsEditedOnTheCopy)
{
    TSymbole coil = sampleCoil("K");
    open(coil);
    const TListRefCroise before = symbol().LRe;
    expectDialog("Dlg15", [](Ui& ui) {
        chooseBothContacts(ui);
        // A quantity that is not a number is refused, and the message names the linked symbol of
        // that row.
        ui.get<QTableWidget>("CAOGrid").item(0, 1)->setText("deux");
        test::expectMessage("Nom de symbole non valide: Contacts\\contact nc");
        EXPECT_FALSE(ui.ok());

        // The bad quantity is still in the grid, but after this choice the refusal concerns the
        // empty contact list.
        ui.click("RB20");
        test::expectMessage("la liste des contacts est vide.");
        EXPECT_FALSE(ui.ok());
        expectDialog("Dlg16", [](Ui& contact) {
            contact.choose("CBox2", 1).type("Edit1", "13-14");
            EXPECT_TRUE(contact.ok());
        });
        ui.click("SB3");
        EXPECT_EQ(ui.items("LBc").size(), 1);
        ui.cancel();
    });
    run(Cmd::CrossReferences);
    EXPECT_EQ(symbol().LRe, before);
    EXPECT_TRUE(symbol().LCt.empty());
    EXPECT_EQ(window().history().undoCount(), 0);
}

// Starts from a master with two entries. Emptying the list must also take away its master nature,
// or the symbol would claim links it does not have.
TEST_F(CrossReferences, RemovingEveryRowLeavesNeitherMasterNorSlave)
{
    TSymbole coil = sampleCoil("K");
    coil.RefCroise.Nature = TNatRefCroise::nMaitre;
    coil.LRe.resize(2);
    for (TRefCroise& entry : coil.LRe)
        entry.Fichier = {.Dossier = "Contacts", .Fichier = "contact no"};
    open(coil);
    expectDialog("Dlg15", [](Ui& ui) {
        // The two entries name the same file, so they share one row with a quantity of 2.
        EXPECT_EQ(ui.get<QTableWidget>("CAOGrid").item(0, 1)->text(), "2");
        ui.click("SB2");
        EXPECT_EQ(ui.text("LBNb"), "[ 0 ]");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::CrossReferences);
    EXPECT_TRUE(symbol().LRe.empty());
    EXPECT_EQ(symbol().RefCroise.Nature, TNatRefCroise::nNone);
}

// Mouse presses on the name column: left replaces the linked symbol through the chooser, right
// opens its file for editing.
TEST_F(CrossReferences, ALeftPressChoosesTheLinkedSymbolAndARightPressOpensIt)
{
    open(sampleCoil("K"));
    expectDialog("Dlg15", [](Ui& ui) {
        chooseBothContacts(ui);
        QTableWidget& grid = ui.get<QTableWidget>("CAOGrid");
        // visualRect gives viewport coordinates, which is why the presses below go to the viewport
        // and not to the grid.
        const QPoint first = grid.visualRect(grid.model()->index(0, 0)).center();
        expectDialog("Dlg100", [](Ui& chooser) {
            EXPECT_EQ(chooser.window().windowTitle(), "Déjà sélectionné: Contacts\\contact nc");
            EXPECT_EQ(chooser.get<QCheckBox>("CB10").text(), "Afficher les champs dans l'apercu");
            chooser.choose("FLB", "contact no");
            EXPECT_TRUE(chooser.ok());
        });
        QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, first);
        EXPECT_EQ(grid.item(0, 0)->text(), "Contacts\\contact no");

        // The first row now names "contact no", so that is the file opened. The second row is
        // given a name with no file behind it, which raises a message and opens no window.
        QTest::mousePress(grid.viewport(), Qt::RightButton, {}, first);
        grid.item(1, 0)->setText("Contacts\\perdu");
        test::expectMessage("Fichier non trouvé: \r\rContacts\\perdu");
        QTest::mousePress(grid.viewport(), Qt::RightButton, {},
                          grid.visualRect(grid.model()->index(1, 0)).center());
        ui.cancel();
    });
    run(Cmd::CrossReferences);
    // The coil and the opened contact. Cancelling the dialog does not close the contact's window.
    EXPECT_EQ(frame().windows().size(), 2); // The contact, in a window of its own.
}

} // namespace quimbel::plenor
