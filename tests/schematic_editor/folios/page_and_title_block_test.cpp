/*
 * Checks page setup, frame marks, background symbols and title blocks, from the values typed to
 * the folios they reach. Most tests open the three-folio sample, drive a dialog on the active
 * folio with a chosen scope, then compare that folio with another one to see what was spread and
 * what was kept. Typed sizes are in millimetres, stored ones in hundredths: 2.3 becomes 230.
 * Invalid entries have to be refused with the dialog still open.
 */
#include "core/editor/dialogs/folio/page/printer_fit.h"
#include "core/foundation/journal/journal.h"
#include "core/widgets/font/font_field.h"
#include "core/widgets/grid/grid.h"
#include "folio_test.h"

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

TEST(PrinterFit, NamesTheNarrowSidesAndAllowsOneMillimetre)
{
    const TPage printer{.X = 21000, .Y = 29700, .mH = 420, .mG = 420};
    // A sheet 100 units, or 1 mm, wider than the printer's still fits; at 200 it is too large.
    // With margins of 300, the top and left fall short of the printer's 420 and are named; the
    // other two face a printer margin of 0 and are not.
    EXPECT_TRUE(PrinterFit({21100, 29700, 420, 0, 0, 420}, printer).fits());
    EXPECT_TRUE(PrinterFit({21200, 29700, 420, 0, 0, 420}, printer).tooLarge);
    EXPECT_EQ(PrinterFit({21000, 29700, 300, 300, 300, 300}, printer).question("P"),
              "Marge(s) (  Haute Gauche ) trop petite(s)\r"
              "( Par comparaison à l'imprimante connectée )\r\rPoursuivre  ?");
}

using PageSetup = FolioTest;

TEST_F(PageSetup, AllFoliosKeepTheirNamesAndTitleBlocks)
{
    open(project());
    runDialog(Cmd::PageSetup, "Dlg104ZV", [](Ui& ui) {
        expectMessage("Largeur");
        EXPECT_FALSE(ui.click("RBp").type("SN1", "5001").ok());
        // Button2 doubles the width, 420 to 840, and leaves the height at 210, so the page becomes
        // a landscape one.
        ui.type("SN1", "420").click("Button2");
        EXPECT_EQ(ui.text("PanInfo"), "Personnel Paysage ( 840 x 210 mm )");
        ui.click("RBUSLet").click("Shape1").type("SN3", "2.3").clickCell("LV1", 1);
        // RB110 extends the page to all folios. Names, numbers and the two title texts belong to
        // each folio and must survive, as the last folio shows.
        ui.click("RB110").ok();
    });
    EXPECT_EQ(folioNames(), "Folio 1,Folio 2,Folio 3");
    const TFolio& last = schema().folio(2);
    EXPECT_EQ(last.Numero, "03");
    EXPECT_EQ(last.DimPage, (TPoint{21500, 27900}));
    EXPECT_EQ(last.MargeH, 230);
    EXPECT_FALSE(last.CH.V1);
    EXPECT_EQ(last.NbObjetDuCartouche(), 2);

    // Here the title block goes from the active folio, and its neighbour keeps its own.
    runDialog(Cmd::PageSetup, "Dlg104ZV", [](Ui& ui) { ui.check("CBCart").ok(); });
    EXPECT_TRUE(schema().folio(0).CartoucheVide());
    EXPECT_FALSE(schema().folio(1).CartoucheVide());
}

TEST_F(PageSetup, TheFrameIsCheckedAndTriedBeforeItIsApplied)
{
    open(project());
    // The sample folios have no frame of their own, so the command stops with a message. Page
    // setup is the way in: CBPerso is ticked, then BtnPerso opens the frame dialog.
    expectMessage("il faut utiliser un modèle personnalisé");
    run(Cmd::FrameMarks);

    runDialog(Cmd::PageSetup, "Dlg104ZV", [&](Ui& page) {
        expectDialog("Dlg116ZV", [&](Ui& ui) {
            ui.get<TSaisiePolice>("SPPoliceCG").ModifierAngle(45);
            expectMessage("Ligne, Police: 45°");
            EXPECT_FALSE(ui.ok());
            ui.get<TSaisiePolice>("SPPoliceCG").ModifierAngle(0);

            // The preview stays open beside the dialog and follows the typing, so both are driven
            // in turn.
            Ui live(ui.click("BitBtn4").get("Dlg173"));
            EXPECT_TRUE(
                ui.window().screen()->availableGeometry().contains(live.window().geometry()));
            const QImage first = live.get("ImAp").grab().toImage();
            EXPECT_TRUE(ui.type("SN10", "0").isShown("PanFatale"));
            EXPECT_FALSE(ui.type("SN10", "20").isShown("PanFatale"));
            EXPECT_NE(live.get("ImAp").grab().toImage(), first);
            // While values are being tried the document keeps 1300; the 20 mm typed become 2000
            // once both dialogs are accepted.
            EXPECT_EQ(schema().folio(0).CH.DimA, 1300);
            expectMessage("Il faut fermer la fenêtre suivante avant");
            ui.click("SpeedButton1").click("RB110").ok();
        });
        page.check("CBPerso").click("BtnPerso").ok();
    });
    for (const TFolio& folio : schema().ListFo) {
        EXPECT_TRUE(folio.ModelePerso);
        EXPECT_EQ(folio.CH.DimA, 2000);
    }
}

TEST_F(PageSetup, ABackgroundSymbolIsAnchoredOnEachFolioOfTheScope)
{
    TSchema schematic = project();
    schematic.folio(2).DimPage = {42000, 29700};
    open(schematic);
    runDialog(Cmd::BackgroundSymbols, "Dlg166Sym", [&](Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("BtnMod_1") || ui.isEnabled("BtnEff_1"));
        expectDialog("Dlg100", [](Ui& chooser) {
            chooser.choose("LBDir", "Contacts NO NF").choose("FLB", "contact no").ok();
        });
        ui.click("BtnSel_1").click("RBP2_1");
        EXPECT_TRUE(ui.isEnabled("BtnMod_1") && ui.isEnabled("BtnEff_1"));
        // The symbol is already on the folio while the dialog is open, so changes can be seen
        // before OK.
        EXPECT_EQ(schema().folio(0).SymboleSupport[0].Situation, TSituationSupport::ssCentre);
        expectDialog("Dlg109", [](Ui& symbol) { symbol.type("E1", "Q7").ok(); });
        ui.click("BtnMod_1");
        ui.check("CBVis1_1").type("EditC_1", "Logo").click("RB310").gallery("folios_background");
        ui.ok();
    });
    const TSymboleSupport& first = schema().folio(0).SymboleSupport[0];
    const TSymboleSupport& last = schema().folio(2).SymboleSupport[0];
    EXPECT_TRUE(last.Visible && last.Symbole.Champ[1].Visible);
    EXPECT_EQ(last.Symbole.Nom(), "Q7");
    // The coil and the contact are still the sole entries: background symbols live on their folio,
    // outside ListS.
    EXPECT_EQ(schema().ListS.size(), 2);
    EXPECT_EQ(last.Commentaire, "Logo");
    EXPECT_EQ(last.Symbole.Folio, 2);
    // A centred symbol moves by half the difference in page size. From A4 to A3 that is (42000 -
    // 29700) / 2 = 6150 across and (29700 - 21000) / 2 = 4350 down.
    EXPECT_EQ(last.Symbole.LBr[0].Pos - first.Symbole.LBr[0].Pos, (TPoint{6150, 4350}));

    run(Cmd::Undo);
    EXPECT_TRUE(schema().folio(0).SymboleSupport[0].Symbole.IsVide());
    // Choosing, editing and spreading the symbol make one undo step for the whole dialog.
    EXPECT_FALSE(window().history().canUndo());
}

using TitleBlock = FolioTest;

TEST_F(TitleBlock, TickedTextsAndHeightsGoToEveryFolio)
{
    open(project());
    runDialog(Cmd::EditTitleBlock, "Dlg123", [](Ui& ui) {
        auto& grid = ui.get<TCAOGrid>("ST");
        // Client comes first although the sample adds Projet before it: grid rows do not follow
        // the order of the texts in the folio.
        EXPECT_EQ(grid.text(0, 0), "Client");
        grid.setText(0, 1, "Région");
        grid.setText(1, 1, "Écluse");
        // One entry is not a number, the other is too big for a 32-bit integer; both are refused
        // and noted in the journal.
        for (const char* wrong : {"abc", "99999999999"}) {
            grid.setText(1, 3, wrong);
            EXPECT_FALSE(ui.ok());
            EXPECT_TRUE(journal().page().contains("Taille non valide"));
        }
        grid.setText(1, 3, "2,5");
        // Ticking row 0 sends the text of Client to the other folios. Projet is not ticked, so
        // folio 2 keeps Station, yet it takes the new height: 2,5 is read with a comma and stored
        // as 250.
        ui.clickCell("ST", 0, 2).click("Button4");
        ui.check("CBDSup").click("BitBtn4").clickCell("STV", 2, 3).ok();
    });
    EXPECT_EQ(schema().folio(0).TexteCartouche("Projet"), "Écluse");
    EXPECT_EQ(schema().folio(2).TexteCartouche("Projet"), "Station");
    EXPECT_EQ(schema().folio(2).TexteCartouche("Client"), "Région");
    EXPECT_EQ(schema().folio(2).LCartoucheTex[0].Police.Haut, 250);
    // Locks are held per folio: folio 0 gets the deletion lock, folio 2 the one on changing texts.
    EXPECT_EQ(schema().folio(0).Verrou, (TVerrouFolio{.Supprimer = {.Dessin = true}}));
    EXPECT_EQ(schema().folio(2).Verrou, (TVerrouFolio{.Modifier = {.Texte = true}}));
}

TEST_F(TitleBlock, ItIsCopiedWithItsNewLabelsAndDeleted)
{
    TSchema schematic = project();
    // The format differs on folio 2 alone, so it is the one listed in the second question.
    schematic.folio(2).DimFormat = TDimFormat::ftA3;
    open(schematic);
    runDialog(Cmd::EditTitleBlock, "Dlg123", [](Ui& ui) {
        expectDialog("DlgLibelle", [](Ui& input) {
            input.get<QLineEdit>("Edit1").setText("a·b");
            expectMessage("interdits");
            EXPECT_FALSE(input.ok());
            input.type("Edit1", "Acheteur").ok();
        });
        ui.clickCell("ST", 0, 0).check("CB320c");
        expectMessage("va être copié", Answer::Yes);
        expectMessage(" -  03 - Folio 3 ( A3 Paysage )", Answer::Yes);
        ui.click("BitBtn8");
    });
    EXPECT_EQ(schema().folio(1).TexteCartouche("Acheteur"), "Mairie");
    // Still two objects: the copied title block replaces the old one instead of being added to it,
    // and brings the renamed label along.
    EXPECT_EQ(schema().folio(1).NbObjetDuCartouche(), 2);
    EXPECT_TRUE(window().history().undoCaption().contains("Copier le cartouche"));

    expectMessage("Supprimer le cartouche existant ?", Answer::Yes);
    run(Cmd::DeleteTitleBlock);
    expectMessage("rien à éditer");
    run(Cmd::EditTitleBlock);

    // Folio 0 has no title block left to edit, so the dialog has to be opened from another folio
    // before the rest can be deleted.
    window().ChangerFolio(1);
    runDialog(Cmd::EditTitleBlock, "Dlg123", [](Ui& ui) {
        expectMessage("vont être supprimés", Answer::Yes);
        ui.click("RB310b").click("BitBtn7");
    });
    EXPECT_FALSE(schema().ListFo.HasTexteCartouche());
}

} // namespace quimbel::zarvel
