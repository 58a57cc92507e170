/*
 * Drives the Tessup main window through its widgets and checks the merged project behind them. The
 * fixture has already started the window; openBoth() then loads a schematic of four folios and a
 * cabinet of three, whose folios the buttons move into the merged list. Choosers, messages and
 * menus are modal, so a test announces the ones it awaits, in order, before the click that raises
 * them. Assertions then compare the list widgets, the window state and the files on disk.
 */
#include "tessup_test.h"

#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "project_printer/project/merge_moves.h"
#include "support/foundation/recorded_launches.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QListWidget>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

// Reduces a list to nature and source index, so a reopened project can be compared with the saved
// one by value, although its entries are new objects.
std::vector<std::pair<TNatureFolio, int>> order(const TListFolioFusion& list)
{
    std::vector<std::pair<TNatureFolio, int>> found;
    for (const auto& entry : list)
        found.emplace_back(entry->Folio.Nature, entry->Index);
    return found;
}

TEST_F(TessupTest, NewProjectsAreNamedFromTwoOn)
{
    // The numbering runs on from one click to the next, and the first click after the start
    // already gives 2.
    for (const int counter : {2, 3, 4}) {
        ui.click("BtnNouveau");
        EXPECT_EQ(project().FileName, "Fichier Tessup " + QString::number(counter));
    }
}

TEST_F(TessupTest, ASavedProjectReopensWithItsThreeListsInOrder)
{
    openBoth();
    EXPECT_EQ(ui.items("LBFusionSch").size(), 4);
    EXPECT_EQ(ui.text("LabNombreFusionArm"), "[ 3 / 3 ]");
    // Row 2 leaves the schematic's list, then the three cabinet folios follow. The merged list
    // holds four entries, headed by schematic index 2, and the schematic's list keeps 0, 1 and 3.
    ui.choose("LBFusionSch", 2).click("BtnDroiteSch");
    ui.click("BtnToutDroiteArm");
    const auto merged = order(project().LFusion);

    const QString path = test::scratchPath("Projet.zvp");
    test::expectChooser(path);
    ui.click("BtnSauver");
    EXPECT_FALSE(window.state().ProjetSale);
    EXPECT_EQ(window.windowTitle(), "Tessup [ Projet.zvp ]");

    // Empties the window first, so that what is compared below can only come from the file.
    ui.click("BtnNouveau");
    ASSERT_TRUE(window.OuvrirProjet(path));
    EXPECT_EQ(order(project().LFusion), merged);
    EXPECT_EQ(order(project().LFusionSch),
              (std::vector{std::pair(nfSchema, 0), {nfSchema, 1}, {nfSchema, 3}}));
    EXPECT_TRUE(project().LFusionArm.empty());
    EXPECT_EQ(ui.items("LBFusion").first(), "Schéma: " + project().LFusion[0].Folio.Nom);
    EXPECT_NE(project().LFusion[0].Folio.Folio, nullptr) << "linked to the open schematic";
}

TEST_F(TessupTest, ADamagedProjectIsRefusedAndTheOpenOneStays)
{
    openBoth();
    ui.click("BtnToutDroiteSch");
    const QString path = test::scratchPath("Abime.zvp");
    // The third line has a word among its numeric fields, which is why the message is expected to
    // contain a 3.
    writeTextFile(path, u"<< Projet Tessup >>\r\n¤LFusion¤\r\n0·Folio·zéro·0·0·\r\n¤#FIN¤\r\n",
                  TextEncoding::Utf8);
    test::expectMessage("Abime.zvp");
    EXPECT_FALSE(window.OuvrirProjet(path));
    EXPECT_TRUE(test::lastMessage().contains("3")) << qPrintable(test::lastMessage());
    // The four folios merged before the attempt are still there, so a failed reading replaces
    // nothing.
    EXPECT_EQ(project().LFusion.size(), 4);
    EXPECT_NE(window.state().Sch, nullptr);
}

TEST_F(TessupTest, OrderButtonsMarkTheProjectChangedAndClosingAsks)
{
    openBoth();
    ui.click("BtnToutDroiteSch");
    test::expectChooser(test::scratchPath("Ordre.zvp"));
    // Saving clears the changed flag, so the move below is what sets it again.
    ui.click("BtnSauver");
    ui.choose("LBFusion", 0).click("BtnDernier");
    // The folio with source index 0 went from the first of four places to the last, position 3.
    EXPECT_EQ(project().LFusion[3].Index, 0);
    EXPECT_TRUE(window.state().ProjetSale);
    test::expectMessage("Ce fichier a été modifié, mais pas sauvé.", Answer::Cancel);
    EXPECT_FALSE(window.close());

    test::expectMessage("Il faut sélectionner un élément dans la liste.");
    ui.get<QListWidget>("LBFusion").clearSelection();
    ui.click("BtnMonter");
}

TEST_F(TessupTest, ReReadingReportsLostFoliosWhereverTheyStood)
{
    openBoth();
    // Index 3 stands in the merged list while index 2 stays in the schematic's own list. Both
    // vanish from the file, so the message must name one folio from each list.
    ui.choose("LBFusionSch", 3).click("BtnDroiteSch");
    TSchema shorter = readSchematic(schematicPath);
    // The higher index goes first, as removing 2 would shift folio 3 down to its place.
    shorter.ListFo.removeAt(3);
    shorter.ListFo.removeAt(2);
    writeSchematic(shorter, schematicPath);
    test::expectMessage("Folio(s) supprimé(s): \r");
    ui.click("BtnRelireSch");
    EXPECT_EQ(test::lastMessage().count("Schéma: "), 2);
    EXPECT_TRUE(project().LFusion.empty());
    EXPECT_EQ(project().LFusionSch.size(), 2);
}

TEST_F(TessupTest, ResettingWithoutASchematicKeepsOnlyTheCabinetsFolios)
{
    openBoth();
    ui.click("BtnToutDroiteSch").click("BtnToutDroiteArm");
    window.state().Sch.reset();
    // Entries point to folios of the open documents, so the links are renewed once the schematic
    // is gone.
    window.state().relink();
    test::expectMessage("La liste Fusion va être vidé", Answer::Yes);
    ui.click("BtnReinitialiser");
    EXPECT_TRUE(project().LFusion.empty());
    // Of the seven merged folios, the three from the cabinet return to their list and the four
    // from the schematic are dropped.
    EXPECT_EQ(project().LFusionArm.size(), 3);
    EXPECT_EQ(ui.items("LBFusion").size(), 0);
}

TEST_F(TessupTest, ClosingKeepsAPictureOfTheProjectForTheStartDialog)
{
    test::expectChooser(cabinetPath);
    ui.click("BtnOuvrirArm");
    const QString path = test::scratchPath("Armoire seule.zvp");
    test::expectChooser(path);
    ui.click("BtnSauver");
    EXPECT_TRUE(window.close());
    const QImage picture(CheminImageApercu(path));
    // The longer side is checked, so the result holds for either orientation of the folio.
    EXPECT_EQ(std::max(picture.width(), picture.height()), 300) << "the cabinet's folio 0";
}

TEST_F(TessupTest, AMissingLinkedWorkbookIsToldAndTheSchematicStaysOpen)
{
    TSchema linked = Sketch(2).schema();
    linked.LiaisonXLS.Active = true;
    linked.LiaisonXLS.Nature = TNatureLiaisonXLS::nxlsPermanente;
    linked.LiaisonXLS.Emplacement = TEmplacementXLS::exlsAutre;
    // The folder "absent" is never created here, so the permanent link points to nothing.
    linked.LiaisonXLS.FileName = test::scratchPath("absent/Tarifs.xlsx");
    writeSchematic(linked, schematicPath);
    test::expectChooser(schematicPath);
    test::expectMessage("Liaison XLS permanente: \rFichier non trouvé: ");
    ui.click("BtnOuvrirSch");
    EXPECT_TRUE(test::lastMessage().contains("Menu Fichier / Préférence / Onglet Liaison XLS."));
    EXPECT_NE(window.state().Sch, nullptr);
    EXPECT_TRUE(window.state().OExport.hasWorkbookLink());
}

TEST_F(TessupTest, EveryOutputRefusesAProjectWithoutItsCabinet)
{
    test::expectChooser(schematicPath);
    ui.click("BtnOuvrirSch");
    // Fills the merged list, so that the refusal is about the cabinet and not about an empty
    // project.
    ui.click("BtnToutDroiteSch");
    test::expectMessage("Ce projet n'est pas valide ( Armoire ): ");
    ui.click("BtnActualiser");
}

TEST_F(TessupTest, AFolioOfTheMergedOrderOpensInItsOwnEditorOrSaysWhyNot)
{
    openBoth();
    ui.click("BtnToutDroiteArm");
    RecordedLaunches launches;
    auto& merged = ui.get<QListWidget>("LBFusion");
    merged.setCurrentRow(2);
    test::expectMenu("Ouvrir ce folio dans Mokran");
    // No editor stands beside the tests: the start is refused, and nothing is run.
    test::expectMessage("Ce fichier est introuvable");
    test::expectMessage("Mokran: Exécution impossible\r\rL'action en cours est annulée.");
    const QPoint at = merged.visualItemRect(merged.item(2)).center();
    // A list view handles context menus in the coordinates of its viewport, so the event goes
    // there and not to the list itself.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, merged.viewport()->mapToGlobal(at));
    QApplication::sendEvent(merged.viewport(), &rightClick);
    EXPECT_TRUE(launches.started.empty());
}

TEST_F(TessupTest, TheTabsChoicesComeBackAtTheNextStart)
{
    ui.click("RBOriginaux2").check("CBFondArm", false);
    // Closing stores the choices, so it must come before the second window starts.
    EXPECT_TRUE(window.close());
    test::expectDialog("DlgIntro", [](test::Ui& intro) { intro.window<QDialog>().reject(); });
    TChild next;
    next.start();
    test::Ui again(next);
    EXPECT_TRUE(again.isChecked("RBOriginaux2"));
    EXPECT_FALSE(again.isChecked("CBFondArm"));
}

} // namespace
} // namespace quimbel::tessup
