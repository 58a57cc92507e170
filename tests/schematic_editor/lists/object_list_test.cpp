/*
 * Drives the object list dialog: deleting an object by its number, settling objects that lie
 * outside the folios, and saving the list as text. Handlers for inner dialogs are registered
 * inside the handler of the outer one, before the click that opens them. Deletions are checked
 * against the saved text, which a single undo must restore.
 */
#include "core/foundation/files/text_file.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTemporaryDir>
#include <QTreeView>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;
using ObjectList = ZarvelTest;

namespace {

// Reads only the top level of the tree, where a title carries the kind of object and its count, as
// in "SYMBOLE: 2".
QStringList branchesOf(Ui& ui)
{
    const QAbstractItemModel& model = *ui.get<QTreeView>("TV").model();
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row, 0).data().toString();
    return titles;
}

} // namespace

TEST_F(ObjectList, DeletesByTheNumberWithinTheChosenFoliosAsOneUndoStep)
{
    open(Sketch(2)
             .on(1)
             .coil("KM9", {4000, 4000})
             .on(0)
             .coil("KM2", {4000, 4000})
             .coil("KM1", {8000, 4000})
             .wire({2000, 2000}, {6000, 2000}));
    const QString before = savedText();
    expectDialog("Dlg107", [](Ui& ui) {
        EXPECT_EQ(branchesOf(ui).size(), 20);
        // The sketch has three symbols, but KM9 is on the other folio and is not counted.
        EXPECT_EQ(branchesOf(ui).value(4), "SYMBOLE: 2");
        expectDialog("Dlg110", [](Ui& chooser) {
            EXPECT_FALSE(chooser.isEnabled("RB3"));
            chooser.click("RB1").type("SN1", "0").gallery("delete_object").ok();
        });
        // The question must be registered before the clicks, which raise it.
        expectMessage("Supprimer le symbole n° 0 ?", Answer::Yes);
        ui.click("SB4").click("SB1");
        EXPECT_EQ(branchesOf(ui).value(4), "SYMBOLE: 1");
        auto& tree = ui.get<QTreeView>("TV");
        tree.expandRecursively(tree.model()->index(4, 0), 1);
        ui.gallery("object_list").cancel();
    });
    run(Cmd::ObjectList);
    // Number 0 was KM1, the last symbol added: the number follows the list shown for the chosen
    // folio, not the position in ListS, where KM9 is first.
    ASSERT_EQ(schema().ListS.size(), 2);
    EXPECT_EQ(schema().ListS[0].Nom(), "KM9");
    EXPECT_EQ(schema().ListS[1].Nom(), "KM2");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

// The same command is run twice: refusing the question leaves the document alone and opens
// nothing, accepting it removes the stray symbol and goes on to the list.
TEST_F(ObjectList, OpensOnlyOnceTheObjectsOutsideEveryFolioAreSettled)
{
    // KM2 lies far outside the only folio.
    open(Sketch(1).coil("KM1", {4000, 4000}).coil("KM2", {900000, 900000}));
    const QString before = savedText();
    expectMessage("Il y a des objets en dehors des folios ( 1 )", Answer::Cancel);
    run(Cmd::ObjectList);
    EXPECT_EQ(savedText(), before);

    expectMessage("Il y a des objets en dehors des folios ( 1 )", Answer::Yes);
    expectDialog("Dlg107", [](Ui& ui) {
        EXPECT_EQ(branchesOf(ui).value(4), "SYMBOLE: 1");
        ui.cancel();
    });
    run(Cmd::ObjectList);
    // The removal is one undo step of its own, made before the dialog is shown.
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ObjectList, SavesTheWholeTreeOrOneRowForEachDesignator)
{
    const QTemporaryDir folder;
    Sketch sketch(2);
    // Three symbols but two designators: the coil and the contact share "K1", while "k1" counts
    // separately because case matters.
    sketch.coil("K1", {4000, 4000})
        .contact("K1", {8000, 4000})
        .coil("k1", {12000, 4000})
        .reference({2000, 2000}, 1, {2000, 2000})
        .cable("W1", {2000, 9000}, {6000, 9000});
    // The list is saved beside the schematic under its name, as pompe.txt.
    sketch->FileName = folder.filePath("pompe.kvs");
    open(sketch);
    // Saves the list with the given choice of contents and returns the text of the file, which the
    // second call writes again.
    const auto saved = [&](const char* contents) {
        expectDialog("Dlg107", [&](Ui& ui) {
            expectDialog("Dlg111", [&](Ui& save) {
                expectMessage("Création du fichier: ");
                save.click(contents).check("CB2", false).gallery("save_object_list").ok();
            });
            ui.click("SB2").cancel();
        });
        run(Cmd::ObjectList);
        return readTextFile(folder.filePath("pompe.txt")).toStdString();
    };
    using testing::HasSubstr;
    // One row for each designator, numbered from 0, so "k1" is number 1.
    EXPECT_THAT(saved("RB2"), testing::AllOf(HasSubstr("Nom du fichier: POMPE.KVS\r\n"),
                                             HasSubstr("Nombre de symbole: 2\r\n"),
                                             HasSubstr("\r\n1        k1         ")));
    // The whole tree, with tabs showing the depth of an entry.
    EXPECT_THAT(saved("RB1"), testing::AllOf(HasSubstr("\r\nFOLIO: 2\r\n"),
                                             HasSubstr("\r\n\t\t\tType: Néant\r\n"),
                                             HasSubstr("\r\n\tRenvoi de folio 0: "),
                                             HasSubstr("\r\n\tCâble 0: W1: ")));
}

} // namespace quimbel::zarvel
