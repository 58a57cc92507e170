/*
 * Runs the object list, revision list and edit-every-symbol commands of the cabinet editor and
 * compares the cabinet and its undo history before and after. An answer to a dialog or message is
 * registered with expectDialog or expectMessage before the call that raises it, and nested ones
 * are registered inside the steps of the outer dialog. savedText() taken at the start is the
 * yardstick: a cancelled command must leave it unchanged, and undoing the counted steps must bring
 * it back.
 */
#include "core/editor/dialogs/bulk_symbols/bulk_symbol_dialog.h"
#include "core/editor/dialogs/bulk_symbols/symbol_grid_columns.h"
#include "core/widgets/grid/grid.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

#include <QTreeView>

namespace quimbel::mokran {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

namespace {

// Reads only the top level of the tree, in display order, so a test can address a branch by
// position, as value(4) for the rails.
QStringList branchesOf(Ui& ui)
{
    const QAbstractItemModel& model = *ui.get<QTreeView>("TV").model();
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles << model.index(row, 0).data().toString();
    return titles;
}

/// The cabinet, with the first mounted symbol's entry of the equipment list naming its view.
TArmoire cabinetWithPlacedEntry()
{
    TArmoire cabinet = everyKindCabinet();
    // Entry 0 gets the same file as symbol 0, which lets the deletion of that symbol be checked
    // through the entry's EnPlace.
    cabinet.ListMkli[0].SymboleArmoire.Fichier = cabinet.ListS[0].Divers.Fichier.Fichier;
    return cabinet;
}

} // namespace

class ListCommands : public MokranTest {};

TEST_F(ListCommands, TheObjectListShowsTheCabinetsKindsAndDeletesByNumberInOneUndoStep)
{
    open(cabinetWithPlacedEntry());
    const QString before = savedText();
    const qsizetype rails = cabinet().ListR.size();
    expectDialog("Dlg107", [](Ui& ui) {
        EXPECT_EQ(
            branchesOf(ui),
            QStringList({"Fichier", "ARMOIRE", "Image d'arrière-plan", "FOLIO: 2", "RAIL: 2",
                         "GOULOTTE: 1", "ZONE DE RESERVE: 1", "LISTE DU MATERIEL IMPORTÉ : 3",
                         "SYMBOLE: 4", "TABLEAU: 0", "TEXTE: 1", "ZONE DE TEXTE: 1",
                         "Dessin type Dst ( sans texte ): 1", "Dessin type Dat ( avec texte ): 1",
                         "Dessin type Dcb ( courbe ): 0", "IMAGE: 0", "NOTE: 1"}));
        // The number typed is the one the question repeats: 1 for the rail, 0 for the symbol.
        expectDialog("Dlg110", [](Ui& chooser) {
            EXPECT_FALSE(chooser.isEnabled("RB8"));
            chooser.click("RB2").type("SN1", "1").ok();
        });
        expectMessage("Supprimer le rail n° 1 ?", Answer::Yes);
        ui.click("SB1");
        EXPECT_EQ(branchesOf(ui).value(4), "RAIL: 1");

        expectDialog("Dlg110", [](Ui& chooser) { chooser.click("RB1").type("SN1", "0").ok(); });
        expectMessage("Supprimer le symbole n° 0 ?", Answer::Yes);
        ui.click("SB1");
        auto& tree = ui.get<QTreeView>("TV");
        tree.expandRecursively(tree.model()->index(4, 0), 1);
        tree.expandRecursively(tree.model()->index(7, 0), 1);
        ui.gallery("cabinet_object_list").cancel();
    });
    run(Cmd::ObjectList);
    EXPECT_EQ(cabinet().ListR.size(), rails - 1);
    // The deleted symbol's equipment waits to be placed again.
    EXPECT_FALSE(cabinet().ListMkli[0].EnPlace);
    // Each deletion is a step of its own, so two deletions take two undos before the text matches
    // again.
    EXPECT_EQ(window().history().undoCount(), 2);
    run(Cmd::Undo);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ListCommands, TheObjectListOpensOnlyOnceTheObjectsOutsideEveryFolioAreSettled)
{
    TArmoire cabinet = everyKindCabinet();
    cabinet.ListT[0].Pos = {90000, 90000};
    open(std::move(cabinet));
    const QString before = savedText();
    // Cancel ends the command before the list opens: no dialog is expected here, and the text and
    // the modified flag stay as they were.
    expectMessage("Il y a des objets en dehors des folios ( 1 )", Answer::Cancel);
    run(Cmd::ObjectList);
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());

    // Yes removes the stray text first, so branch 10 reads "TEXTE: 0". That removal is one undo
    // step even though the list itself is then cancelled.
    expectMessage("Il y a des objets en dehors des folios ( 1 )", Answer::Yes);
    expectDialog("Dlg107", [](Ui& ui) {
        EXPECT_EQ(branchesOf(ui).value(10), "TEXTE: 0");
        ui.cancel();
    });
    run(Cmd::ObjectList);
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ListCommands, TheRevisionListWritesItsRowsInOneUndoStepAndCancelChangesNothing)
{
    open(everyKindCabinet());
    const QString before = savedText();
    // Shared by the cancelled and the accepted pass, so both make the same edit. A failing
    // ASSERT_EQ leaves only this lambda; the caller's steps go on.
    const auto addRevision = [](Ui& ui) {
        auto& grid = ui.get<TCAOGrid>("CAOGrid");
        ui.click("SB1");
        ASSERT_EQ(grid.rowCount(), 2);
        grid.setText(1, 2, "B. Durand");
        grid.setText(1, 3, "Porte");
    };
    expectDialog("Dlg130", [&](Ui& ui) {
        addRevision(ui);
        ui.cancel();
    });
    run(Cmd::RevisionList);
    EXPECT_EQ(savedText(), before);

    expectDialog("Dlg130", [&](Ui& ui) {
        addRevision(ui);
        ui.gallery("cabinet_revision_list").ok();
    });
    run(Cmd::RevisionList);
    ASSERT_EQ(cabinet().ListRev.size(), 2);
    EXPECT_EQ(cabinet().ListRev[1].Auteur, "B. Durand");
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ListCommands, ARevisionTableOnANewFolioShowsThatFolio)
{
    open(everyKindCabinet());
    const int folios = cabinet().folioCount();
    expectDialog("Dlg130", [](Ui& ui) { ui.click("RB110").click("BitBtn4"); });
    run(Cmd::RevisionList);
    ASSERT_EQ(cabinet().folioCount(), folios + 1);
    // Folio indexes start at 0, so the old count is the index of the added folio: after 2 folios,
    // the new one is 2.
    EXPECT_EQ(window().activeFolio(), folios);
    EXPECT_EQ(cabinet().ListTab.Nombre(TNatureObjet::noZV_ListeRevision), 1);
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(ListCommands, EditingEverySymbolChangesTheGridsSymbolsInOneUndoStep)
{
    open();
    expectMessage("Aucun symbole à éditer");
    run(Cmd::EditAllSymbols);

    open(everyKindCabinet());
    const QString before = savedText();
    const auto rename = [](Ui& ui) {
        auto& grid = ui.window<TDlg118>().grid();
        EXPECT_EQ(grid.rowCount(), 5);
        grid.setText(0, symbolColumn::field(2), "LC1D18");
    };
    expectDialog("Dlg118", [&](Ui& ui) {
        rename(ui);
        ui.cancel();
    });
    run(Cmd::EditAllSymbols);
    EXPECT_EQ(savedText(), before);

    expectDialog("Dlg118", [&](Ui& ui) {
        rename(ui);
        ui.gallery("cabinet_edit_all_symbols").ok();
    });
    run(Cmd::EditAllSymbols);
    // Counting over the whole list shows that the edit of grid row 0 reached exactly one symbol,
    // without relying on which symbol that row stands for.
    const auto renamed = std::ranges::count_if(
        cabinet().ListS, [](const TSymbole& symbol) { return symbol.Champ[2].Text == "LC1D18"; });
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::mokran
