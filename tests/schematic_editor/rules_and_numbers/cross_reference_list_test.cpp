/*
 * Checks the cross-reference dialog on a sketch with deliberately broken links: the error count it
 * shows, the repair, the erasing and the saved listing. The expected count comes from running
 * LancerVRE_RefC directly, so dialog and check have to agree. Repair and erasing change the
 * schematic while the dialog is open, each as one undo step, and Cancel does not take them back;
 * savedText is therefore compared inside the handler and again after each Undo.
 */
#include "core/editor/dialogs/object_list/save_listing_dialog.h"
#include "core/foundation/files/text_file.h"
#include "core/model/schematic/cross_references/link_check.h"
#include "core/model/wiring/rules/rule_marks.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QTemporaryDir>
#include <QTreeView>

namespace quimbel::zarvel {
namespace {

using test::expectDialog;
using test::expectMessage;
using test::Ui;
using CrossReferenceList = ZarvelTest;

/// K1 and K2 with their contacts on the second folio. Both contacts of K1 name a wrong entry,
/// and K2's contact names a master that does not exist: three symbols report an error.
Sketch brokenLinks(const QString& path)
{
    Sketch sketch(2);
    sketch.coil("K1", {4000, 4000})
        .coil("K2", {12000, 4000})
        .on(1)
        .contact("K1", {4000, 4000})
        .contact("K1", {8000, 4000})
        .contact("K2", {12000, 4000})
        .contact("K2", {16000, 4000})
        .link("K1")
        .link("K2")
        .on(0);
    // ListS holds the two coils first, then the contacts in the order they were added, so entries
    // 2 and 3 are K1's and 4 is the first of K2's. Entry 5 keeps its valid link. The faults go in
    // after the links are made, so that each one spoils a finished link.
    sketch->ListS[2].RefCroise.Maitre.Index = 7;
    sketch->ListS[3].RefCroise.Maitre.Index = 8;
    sketch->ListS[4].RefCroise.Maitre.ID = 999;
    sketch->FileName = path;
    return sketch;
}

void chooseAllFolios(Ui& ui)
{
    expectDialog("Dlg115ZV", [](Ui& chooser) { chooser.click("BitBtn4").ok(); });
    ui.click("SB3");
}

TEST_F(CrossReferenceList, CountsWhatTheLinkCheckFindsAndMendsOrErasesInOneUndoStepEach)
{
    const QTemporaryDir folder;
    open(brokenLinks(folder.filePath("pompe.zv")));
    TListVRE marks;
    const int checked = LancerVRE_RefC(schema(), &marks);
    EXPECT_EQ(checked, 3);
    const QString before = savedText();

    // Filled inside the handler but declared out here, since the first Undo is checked against it
    // after run returns.
    QString afterRepair;
    expectDialog("Dlg135", [&](Ui& ui) {
        chooseAllFolios(ui);
        EXPECT_EQ(ui.text("PanErreur"),
                  QString("Erreur: Nombre de liaisons non valides: %1").arg(checked));
        auto& tree = ui.get<QTreeView>("TV");
        tree.expandAll();
        ui.gallery("cross_reference_list");

        expectMessage("Corriger ( Tous les folios )", Answer::No);
        ui.click("BtnCorriger");
        EXPECT_EQ(savedText(), before) << "No changes nothing";
        expectMessage("Corriger ( Tous les folios )", Answer::Yes);
        ui.click("BtnCorriger");
        afterRepair = savedText();
        EXPECT_NE(afterRepair, before);
        EXPECT_EQ(ui.text("PanErreur"), "Erreur: Nombre de liaisons non valides: 1")
            << "a slave that names another master cannot be mended";

        // Both messages follow from one click. Five is what is left of the six symbols: two coils,
        // K1's two contacts and one of K2's.
        expectMessage("TOUTES les références croisées", Answer::Yes);
        // The repair freed the contact whose master is gone.
        expectMessage("Nombre de symboles dont les réf. croisées ont été supprimées: 5");
        ui.click("BtnEffacer");
        EXPECT_FALSE(ui.isShown("PanErreur"));
        EXPECT_FALSE(ui.isEnabled("BtnCorriger"));
        ui.cancel();
    });
    run(Cmd::CrossReferenceList);
    EXPECT_TRUE(std::ranges::none_of(schema().ListS, &TSymbole::IsMaitreOrEsclave));
    // The undo steps come back in reverse: the erasing first, then the repair.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), afterRepair);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(CrossReferenceList, ChecksAllFoliosAndSavesTheSymbolsOnceEach)
{
    const QTemporaryDir folder;
    open(brokenLinks(folder.filePath("pompe.zv")));
    expectDialog("Dlg135", [&](Ui& ui) {
        ui.click("BtnVerifier");
        EXPECT_TRUE(ui.isEnabled("BtnCorriger"));
        chooseAllFolios(ui);
        expectDialog("Dlg111", [&](Ui& save) {
            expectMessage("Création du fichier: ");
            save.click("RB2").check("CB2", false).ok();
        });
        ui.click("SB2").cancel();
    });
    run(Cmd::CrossReferenceList);
    // The listing is written beside the schematic, pompe.zv giving pompe.txt. Its entries start at
    // line index 5 and are numbered from 0.
    const QStringList lines = readTextFile(folder.filePath("pompe.txt")).split("\r\n");
    EXPECT_EQ(lines[0], "Nom du fichier: POMPE.ZV");
    EXPECT_EQ(lines[3], "Nombre de symbole: 2") << "K1 and K2, each once";
    EXPECT_TRUE(lines[5].startsWith("0        K1         "));
    EXPECT_TRUE(lines[6].startsWith("1        K2         "));
}

TEST_F(CrossReferenceList, SaysSoWhenThereIsNoMaster)
{
    // A lone coil has no contact linked to it, so it does not count as a master.
    open(Sketch().coil("K1", {4000, 4000}));
    expectMessage("Ce schéma ne comporte aucune référence croisée.");
    expectDialog("Dlg135", [](Ui& ui) {
        EXPECT_FALSE(ui.isShown("PanErreur"));
        EXPECT_EQ(ui.get<QTreeView>("TV").model()->rowCount(), 2) << "the head nodes alone";
        ui.cancel();
    });
    run(Cmd::CrossReferenceList);
}

} // namespace
} // namespace quimbel::zarvel
