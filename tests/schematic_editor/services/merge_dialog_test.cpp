/*
 * Merges schematic files into the open document through Dlg180 and examines the result: folio
 * numbers, symbol names, identifiers and the ties between masters and slaves. The fixture first
 * writes a two-folio file with a linked pair and a blank one of 2000 folios. Scripts add these
 * through the file chooser and may pick a policy for clashing names. Added folios and symbols
 * follow those already present, so the tests look for them at the end of the lists.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/file/schematic_file.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTextDocumentFragment>

#include <set>

namespace quimbel::zarvel {

using test::expectChooser;
using test::expectDialog;
using test::expectMessage;
using test::Ui;

class MergeDialog : public ZarvelTest {
protected:
    // The two paths are declared further down but already have their values here, as members are
    // initialised before the constructor's body runs.
    MergeDialog()
    {
        // The reference leads from folio 0 to folio 1 and the contact hangs on a coil of the other
        // folio, so a merge has to renumber both kinds of tie.
        TSchema added = Sketch(2)
                            .reference({12000, 4000}, 1, {4000, 8000})
                            .coil("KA1", {4000, 4000})
                            .on(1)
                            .contact("KA1", {4000, 4000})
                            .link("KA1");
        writeSchematic(added, addedPath);
        // One such file fits under the limit of 3000 folios and two do not.
        writeSchematic(Sketch(2000), largePath);
    }

    const QString addedPath = test::scratchPath("deux folios.kvs");
    const QString largePath = test::scratchPath("grand.kvs");
};

TEST_F(MergeDialog, TwoFoliosMergedIntoFiveGiveSevenAndThePreviewChangesNothing)
{
    open(Sketch(5).coil("KA1", {4000, 4000}));
    const QString before = savedText();
    expectDialog("Dlg180", [&](Ui& ui) {
        // With no file in the list, OK is refused and the dialog stays open for the rest of the
        // script.
        expectMessage("Il faut sélectionner les schémas à ajouter.");
        EXPECT_FALSE(ui.ok());
        expectChooser(addedPath);
        ui.click("BtnAjouter");
        EXPECT_EQ(ui.items("LBFusion"), QStringList{"deux folios.kvs: 2 folios, 2 symboles"});
        EXPECT_EQ(ui.text("LabNb"), "[ 1 ]");
        ui.click("RBs3").gallery("merge");
        expectDialog("Dlg173", [](Ui& preview) {
            EXPECT_EQ(preview.text("LabI5"), "Nombre total de folios: 7");
            preview.cancel();
        });
        ui.click("BtnApercu");
        EXPECT_EQ(savedText(), before);
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::MergeSchematics);
    ASSERT_EQ(schema().folioCount(), 7);
    // The five folios present push the added ones up by 5: the reference from 0 to 1 now leads
    // from 5 to 6.
    EXPECT_EQ(schema().ListR.back().Folio, 5);
    EXPECT_EQ(schema().ListR.back().Folio2, 6);
    EXPECT_EQ(schema().ListS.back().Nom(), "KM2");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(MergeDialog, EachPolicyHandlesANameClashAndTheAddedPairStaysLinkedUnderNewIdentifiers)
{
    struct Case {
        const char* policy;
        const char* journalled;
    };
    // RBs1 keeps the clashing name and reports it, RBs2 puts "Ex-" before it, and RBs3 gives a new
    // name and journals the old one. The empty text is found in any page, so RBs2 asks nothing of
    // the journal.
    const Case cases[] = {
        {"RBs1", "Des noms de symboles ajoutés sont déjà utilisés"},
        {"RBs2", ""},
        {"RBs3", "KA1--> "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.policy);
        open(Sketch(5).coil("KA1", {4000, 4000}).contact("KA1", {8000, 4000}).link("KA1"));
        expectDialog("Dlg180", [&](Ui& ui) {
            expectChooser(addedPath);
            ui.click("BtnAjouter").click(test.policy);
            EXPECT_TRUE(ui.ok());
        });
        run(Cmd::MergeSchematics);

        // Checked before the indexing below: the document's own pair sits at 0 and 1, the added
        // pair at 2 and 3.
        ASSERT_EQ(schema().ListS.size(), 4u);
        const TSymbole& oldMaster = schema().ListS[0];
        const TSymbole& master = schema().ListS[2];
        const TSymbole& slave = schema().ListS[3];
        EXPECT_EQ(oldMaster.Nom(), "KA1");
        EXPECT_EQ(master.Nom(), slave.Nom());
        if (QString(test.policy) == "RBs1")
            EXPECT_EQ(master.Nom(), "KA1");
        else if (QString(test.policy) == "RBs2")
            EXPECT_EQ(master.Nom(), "Ex-KA1");
        else
            EXPECT_NE(master.Nom().toUpper(), "KA1");

        // A set drops duplicates, so it reaches 4 only if the four symbols have four different
        // identifiers.
        std::set<int> identifiers;
        for (const TSymbole& symbol : schema().ListS)
            identifiers.insert(symbol.RefCroise.ID);
        EXPECT_EQ(identifiers.size(), 4u) << "no identifier is shared";
        EXPECT_EQ(master.RefCroise.Nature, TNatRefCroise::nMaitre);
        // The tie is kept on both sides and both must carry the new identifiers: the slave names
        // its master and the master's folio, now 5, and the master lists its slave.
        EXPECT_EQ(slave.RefCroise.Maitre.ID, master.RefCroise.ID);
        EXPECT_EQ(slave.RefCroise.Maitre.Folio, 5);
        ASSERT_EQ(master.LRe.size(), 1u);
        EXPECT_EQ(master.LRe.front().Esclave.ID, slave.RefCroise.ID);
        const QString page = QTextDocumentFragment::fromHtml(journal().page()).toPlainText();
        EXPECT_TRUE(page.contains(test.journalled)) << page.toStdString();
    }
}

TEST_F(MergeDialog, TheListIsOrderedAndARemovedFileIsLeftOut)
{
    open(Sketch(1));
    expectDialog("Dlg180", [&](Ui& ui) {
        expectChooser(addedPath);
        ui.click("BtnAjouter");
        expectChooser(largePath);
        ui.click("BtnAjouter");
        EXPECT_EQ(ui.text("LabNb"), "[ 2 ]");
        // Moves the file added last to the top, so row 0 is the large one. Its removal leaves 1
        // folio and the 2 added, 3 in all.
        ui.click("BtnPremier");
        EXPECT_TRUE(ui.items("LBFusion").first().startsWith("grand.kvs"));
        ui.choose("LBFusion", 0).click("BtnSupprimer");
        EXPECT_EQ(ui.text("LabNb"), "[ 1 ]");
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::MergeSchematics);
    EXPECT_EQ(schema().folioCount(), 3);
}

TEST_F(MergeDialog, FilesThatTogetherPassTheFolioLimitAreRefusedBeforeAnyChange)
{
    open(Sketch(5));
    const QString before = savedText();
    expectDialog("Dlg180", [&](Ui& ui) {
        expectChooser(largePath);
        ui.click("BtnAjouter");
        expectChooser(addedPath);
        ui.click("BtnAjouter");
        // The same file may be listed twice. The sum is 5 + 2000 + 2 + 2000 = 4007 folios, past
        // the 3000 named in the message, and OK is refused with the document untouched.
        expectChooser(largePath);
        ui.click("BtnAjouter");
        expectMessage("3000");
        EXPECT_FALSE(ui.ok());
        ui.cancel();
    });
    run(Cmd::MergeSchematics);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

} // namespace quimbel::zarvel
