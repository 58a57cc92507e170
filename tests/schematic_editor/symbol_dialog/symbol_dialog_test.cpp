/*
 * Drives the symbol dialog Dlg109 and the dialogs it opens, then compares the schematic with its
 * state before. Most tests follow one path: build a Sketch, open it, keep savedText(), edit
 * through modify(), check the symbols, undo and compare the text again. Edits wait for OK and form
 * one undo step, while a few commands, such as releasing a slave or redrawing a symbol, act at
 * once. Symbols are addressed by their index in ListS, which follows the order in which the sketch
 * adds them. The last test measures the preview without a dialog.
 */
#include "core/editor/panels/symbol_preview.h"
#include "core/foundation/desktop/launch.h"
#include "core/model/document/position_text.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/symbol/list/symbol_links.h"
#include "core/model/symbol/symbol_file.h"
#include "core/render/symbol/symbol_painter.h"
#include "schematic_editor/dialogs/symbol/symbol_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QListWidget>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMenu;
using test::expectMessage;
using test::Ui;

class SymbolDialog : public ZarvelTest {
protected:
    // Looks the symbol up anew at each call, so a check made after an edit or an undo reads the
    // current list and not a stale reference.
    const TSymbole& symbol(int index) { return schema().ListS[index]; }

    /// Without the empty values, about which OK would ask.
    void open(TSchema schematic)
    {
        MasquerChampVide(schematic.ListS);
        // Cross-reference positions are worked out before opening, so the text a test saves for
        // comparison already contains them.
        ActualiserPositionRefCroise(schematic);
        ZarvelTest::open(std::move(schematic));
    }

    /// Clicks the symbol with the modify tool, and drives its dialog.
    void modify(int index, std::function<void(Ui&)> drive)
    {
        // The click lands on the folio shown, so the symbol's folio must be current and fitted to
        // the window before its origin can be hit.
        window().ChangerFolio(symbol(index).Folio);
        window().Btn_ZoomFolio();
        window().selectTool(TMode::mModifier);
        expectDialog("Dlg109", std::move(drive));
        click(symbol(index).Origine);
    }

    // Gives indices 0 for the coil, 1 for a contact on the same folio and 2 for a normally closed
    // contact on the second folio. Nothing is linked yet; tests that need a slave add a contact
    // KM1 at index 3 and link it.
    static Sketch relay()
    {
        return Sketch(2)
            .coil("KM1", {4000, 4000})
            .contact("K", {12000, 4000})
            .on(1)
            .contact("K", {8000, 8000}, TPosRefCroise::pNC);
    }
};

TEST_F(SymbolDialog, OkWithoutAChangeAndCancelLeaveNoTrace)
{
    open(relay().on(0).contact("KM1", {4000, 12000}).link("KM1"));
    const QString before = savedText();
    // Covers a master, a free contact and a slave, whose dialogs do not offer the same things.
    for (const int index : {0, 1, 3}) {
        modify(index, [](Ui& ui) { EXPECT_TRUE(ui.ok()); });
        modify(index, [](Ui& ui) {
            // Touches fields, the product list and the pins dialog before cancelling, so that an
            // edit written too early in any of these would show in the saved text.
            ui.type("E3", "x").type("CB108", "A").type("CB109", "B").click("Btn10");
            expectDialog("Dlg128", [](Ui& pins) { EXPECT_TRUE(pins.click("BitBtn5").ok()); });
            ui.click("Button5").cancel();
        });
    }
    EXPECT_EQ(savedText(), before);
    // Stricter than comparing texts: an OK that changed nothing must not leave an empty undo step
    // either.
    EXPECT_FALSE(window().history().canUndo());
}

TEST_F(SymbolDialog, EveryPageWritesInOneUndoStep)
{
    open(relay().on(0).wire({4000, 2000}, {4000, 4000}));
    const QString before = savedText();
    modify(0, [](Ui& ui) {
        // Nothing is typed into E1, so the new name KM2 comes from a button. The last code typed
        // is reported as not valid, yet it does not prevent OK.
        ui.click("Btnc1a").type("E2", "24 V").check("CB2_3").type("E5", "#1#TAILE");
        EXPECT_THAT(ui.text("PanXLSInfo2/LabIXLS2").toStdString(),
                    testing::HasSubstr("non valide"));
        ui.check("CB4A").choose("CBLong", "8 mm ( longue )");
        ui.type("CB105", "Maker")
            .type("CB108", "CONTACTEURS")
            .type("CB109", "CT-09")
            .click("Btn10");
        ui.type("SN1", "12").type("CBVueA3", "45x80").gallery("symbol_dialog");
        EXPECT_TRUE(ui.ok());
    });

    EXPECT_EQ(symbol(0).Nom(), "KM2");
    EXPECT_EQ(symbol(0).Champ[2].Text, "24 V");
    EXPECT_EQ(symbol(0).RefConstr.Nom, "Maker");
    EXPECT_EQ(symbol(0).LPd, (TListNewProduitData{{"CONTACTEURS", "CT-09"}}));
    // The price is held in hundredths: 12 typed in SN1 is stored as 1200.
    EXPECT_EQ(symbol(0).Divers.Prix, 1200);
    EXPECT_EQ(symbol(0).VueArmoire.Dimension.Taille, "45x80");
    // The wire was sketched down to y 4000, where the coil stands. With the longer pins its end
    // moves to 3600, so it stays joined to the pin.
    EXPECT_EQ(schema().ListF[0].A2, (TPoint{4000, 3600}));
    // A single undo must take back the name, fields, product, price, size and wire together.
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);

    modify(0, [](Ui& ui) {
        // The undo restored the name KM1, but the list of names offered is not part of the
        // schematic and still holds KM2.
        EXPECT_THAT(ui.items("E1"), testing::ElementsAre("KM2"));
        ui.cancel();
    });
}

TEST_F(SymbolDialog, AFieldCodeIsExplainedAsItIsTyped)
{
    open(relay());
    modify(0, [](Ui& ui) {
        EXPECT_FALSE(ui.isEnabled("BtnXLS")) << "the schematic links to no workbook";
        // The panels follow the text at each change: a name and a cell between # signs describe a
        // workbook link, #1 refers to the product base, and plain text hides both panels.
        ui.type("E3", "#Tarif#B2");
        EXPECT_EQ(ui.text("PanXLSInfo/LabXLSI0"), "Lien XLS");
        EXPECT_EQ(ui.text("PanXLSInfo/LabXLSI1"), "Fichier: Néant");
        EXPECT_EQ(ui.text("PanXLSInfo/LabXls"), "Rappel : Liaison XLS non encore définie");
        ui.type("E3", "#1");
        EXPECT_TRUE(ui.isShown("PanA1")) << "the product base is not connected";
        ui.type("E3", "#1#CODE");
        EXPECT_TRUE(ui.isShown("PanA1"));
        ui.type("E3", "libre");
        EXPECT_FALSE(ui.isShown("PanA1"));
        EXPECT_FALSE(ui.isShown("PanXLSInfo"));
        ui.cancel();
    });
}

TEST_F(SymbolDialog, TheLinksDialogChangesTheFieldsOnlyAtOk)
{
    Sketch linked = relay();
    // Two symbols share the link name, so the renaming has to reach beyond the symbol being
    // edited.
    linked->ListS[0].Champ[3].Text = "#@Prix";
    linked->ListS[1].Champ[3].Text = "#@Prix";
    // BtnXLS is disabled while the schematic links to no workbook, so the link must exist before
    // opening.
    linked->LiaisonXLS = {true, "tarif.xlsx", TNatureLiaisonXLS::nxlsPermanente,
                          TEmplacementXLS::exlsSchema};
    open(linked);
    const QString before = savedText();
    const auto renamePrices = [this](bool accept) {
        modify(0, [accept](Ui& ui) {
            expectDialog("Dlg170ZV", [](Ui& links) {
                links.click("BitBtn6").check("CBNom").type("Edit1", "Prix").type("Edit2", "Total");
                links.click("BitBtn5").check("CB10a").check("CB10b");
                EXPECT_TRUE(links.ok());
            });
            ui.click("BtnXLS");
            // The open dialog already shows the new name while the schematic still has the old
            // one; the outer OK or Cancel decides whether it is written.
            EXPECT_EQ(ui.text("E3"), "#@Total");
            if (accept)
                EXPECT_TRUE(ui.ok());
            else
                ui.cancel();
        });
    };
    // Cancel is tried first, since it must leave the same starting state for the accepted run.
    renamePrices(false);
    EXPECT_EQ(savedText(), before);

    renamePrices(true);
    EXPECT_EQ(symbol(0).Champ[3].Text, "#@Total");
    EXPECT_EQ(symbol(1).Champ[3].Text, "#@Total") << "another symbol of the folio";
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(SymbolDialog, ARefusedOkWritesNothing)
{
    open(Sketch().terminal("X1.1", {4000, 4000}).terminal("X1.2", {8000, 4000}));
    const QString before = savedText();
    modify(0, [](Ui& ui) {
        // In turn: a blank name, a terminal without a number after the dot, and the name already
        // borne by the second terminal. The answer No keeps the dialog open for the next try.
        const std::pair<const char*, const char*> refusals[] = {
            {" ", "Le nom est vide"}, {"X1.", "Nom de borne non valide"}, {"X1.2", "de même nom"}};
        for (const auto& [name, message] : refusals) {
            expectMessage(message, Answer::No);
            EXPECT_FALSE(ui.type("E1", name).ok());
        }
        ui.gallery("symbol_dialog_terminal");
        expectMessage("·");
        // X1.3 is a valid free name, so this refusal can come only from the dot character in
        // CB104.
        EXPECT_FALSE(ui.type("E1", "X1.3").type("CB104", "a·b").ok());
        ui.cancel();
    });
    EXPECT_EQ(savedText(), before);
}

TEST_F(SymbolDialog, ContactsAndProductsTypedByHandWaitForOk)
{
    TSchema schematic = relay().on(0).contact("KM1", {4000, 12000}).link("KM1");
    schematic.ListS[0].LPd = {{"RELAIS", "KA12"}};
    open(std::move(schematic));
    const QString before = savedText();
    const auto addContact = [](Ui& ui) {
        ui.click("RB110");
        expectDialog("Dlg16", [](Ui& contact) {
            // The contact has terminals but no kind yet, hence the question; No returns to the
            // dialog, where the kind is then chosen.
            expectMessage("La définition de ce contact semble incorrect.", Answer::No);
            EXPECT_FALSE(contact.type("Edit1", "13-14").ok());
            contact.choose("CBox2", "Contact N.O.").choose("CBox3", 2);
            EXPECT_TRUE(contact.gallery("contact_dialog").ok());
        });
        ui.click("Btn1");
        // The helper runs twice. Finding one contact in the second run also shows that the one
        // added before Cancel was dropped.
        EXPECT_EQ(ui.items("LBc").size(), 1);
    };
    modify(3, [&](Ui& ui) {
        addContact(ui);
        ui.cancel();
    });
    EXPECT_EQ(savedText(), before);
    modify(3, [&](Ui& ui) {
        addContact(ui);
        EXPECT_TRUE(ui.ok());
    });
    ASSERT_EQ(symbol(3).LCt.size(), 1u);
    EXPECT_EQ(symbol(3).LCt[0].Borne, "13-14");
    EXPECT_EQ(symbol(3).LCt[0].TypNoNc, TPosRefCroise::pNO);
    EXPECT_EQ(symbol(3).LCt[0].TypCta, 2);

    modify(0, [](Ui& ui) {
        expectDialog("Dlg28", [](Ui& product) {
            expectMessage("Le code est vide.");
            // An empty code is refused and the same dialog stays open, so the next line can still
            // correct it.
            EXPECT_FALSE(product.type("Edit2", "").ok());
            EXPECT_TRUE(product.type("Edit2", "KA13").gallery("product_reference_dialog").ok());
        });
        ui.choose("LBProduit", 0).click("BitBtn18");
        EXPECT_TRUE(ui.ok());
    });
    EXPECT_EQ(symbol(0).LPd, (TListNewProduitData{{"RELAIS", "KA13"}}));
}

TEST_F(SymbolDialog, IdenticalMastersRedrawnTogetherKeepTheirOwnSlaves)
{
    // The symbol editor gives the coil a body of another shape and three free slaves.
    struct EditingLauncher : Launcher {
        // Plays the external editor: the file named by the first argument is rewritten before
        // start returns, so the dialog can take the result back straight away.
        bool start(const QString&, const QStringList& arguments, const QString&) override
        {
            TSymbole edited = readSymbolFile(arguments.at(0));
            edited.LCo.emplace_back(TPoint{-600, 800}, TPoint{600, 800});
            edited.LRe.assign(3, {.Fichier = {"Relais", "contact NO"}, .Libre = true});
            writeSymbolFile(edited, arguments.at(0));
            return true;
        }
    } editor;
    open(Sketch()
             .coil("KM1", {4000, 4000})
             .contact("KM1", {8000, 4000})
             .link("KM1")
             .coil("KM2", {4000, 12000})
             .contact("KM2", {8000, 12000})
             .link("KM2"));
    // A copy, because the comparisons below need the links and lines as they were before the
    // redraw.
    const TSchema before = schema();
    Launcher* previous = installLauncher(&editor);
    modify(0, [](Ui& ui) {
        // CBA2 extends the redraw to identical symbols, BtnXS0 launches the editor and BtnXS1
        // takes the drawing back, which also closes the dialog.
        ui.check("CBA2").click("BtnXS0").click("BtnXS1");
        EXPECT_FALSE(ui.window().isVisible());
    });
    // The launcher is a local object, so the previous one must be back in place before this
    // function ends.
    installLauncher(previous);

    for (const int coil : {0, 2}) {
        // The three free slaves in the edited file must not replace the links already made: each
        // coil takes the new shape but keeps its own name and its own contact.
        EXPECT_EQ(symbol(coil).LRe, before.ListS[coil].LRe);
        EXPECT_EQ(symbol(coil).Nom(), before.ListS[coil].Nom());
        EXPECT_EQ(symbol(coil).LCo.size(), before.ListS[coil].LCo.size() + 1);
    }
    EXPECT_TRUE(RefC_Valide(schema().ListS, symbol(1), true));
    EXPECT_TRUE(RefC_Valide(schema().ListS, symbol(3), true));
    // One undo must also restore the second coil, which was changed without its dialog being
    // opened.
    run(Cmd::Undo);
    EXPECT_EQ(symbol(2).LCo, before.ListS[2].LCo);
}

TEST_F(SymbolDialog, ReleasingASlaveActsAtOnceAsAnUndoStepOfItsOwn)
{
    open(relay().on(0).contact("KM1", {4000, 12000}).link("KM1"));
    const QString before = savedText();
    modify(0, [](Ui& ui) {
        expectDialog("Dlg133", [](Ui& linked) {
            EXPECT_EQ(linked.text("LabelP"), "1 / 1");
            auto& placed = linked.get<QListWidget>("LB1");
            // The menu has to be expected before the signal is emitted, because it opens inside
            // that call.
            expectMenu("Supprimer la liaison [ Rendre disponible ce symbole ]");
            emit placed.customContextMenuRequested(placed.visualItemRect(placed.item(0)).center());
            // The released contact leaves the placed list, 1 / 1 becoming 0 / 1, and reappears
            // among the free ones.
            EXPECT_EQ(linked.text("LabelP"), "0 / 1");
            EXPECT_EQ(linked.text("LabelL"), "1 / 1");
            linked.cancel();
        });
        // Both dialogs are cancelled, yet the release stays: it was applied from the menu and only
        // an undo takes it back.
        ui.click("BtnEs").cancel();
    });
    EXPECT_FALSE(symbol(3).IsEsclave());
    EXPECT_EQ(symbol(0).NbRefCroisePlace(), 0);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(SymbolDialog, ASpecialKindWithoutAButtonSurvives)
{
    TSchema schematic = relay();
    // The dialog has no button for this kind, so OK must keep the stored value instead of deriving
    // one from buttons that are all up.
    schematic.ListS[0].Divers.Special = TSpecialQH::sSondeU;
    open(schematic);
    modify(0, [](Ui& ui) { EXPECT_TRUE(ui.type("E1", "P1").ok()); });
    EXPECT_EQ(symbol(0).Divers.Special, TSpecialQH::sSondeU);
}

TEST_F(SymbolDialog, InsertingATerminalShiftsTheOthers)
{
    open(Sketch()
             .terminal("X1.1", {4000, 4000})
             .terminal("X1.2", {8000, 4000})
             .terminal("X9.1", {12000, 4000}));
    modify(2, [](Ui& ui) {
        expectMessage("Cette borne est déjà présente", Answer::Yes);
        // X9.1 takes the name X1.2, so the former X1.2 moves up to X1.3. X1.1 lies before the
        // insertion point and keeps its number.
        ui.type("E1", "X1.2").click("SBInsBorne");
    });
    EXPECT_EQ(symbol(0).Nom() + symbol(1).Nom() + symbol(2).Nom(), "X1.1X1.3X1.2");
}

TEST_F(SymbolDialog, LinksARelayRenamesItAndReleasesAContact)
{
    open(relay());
    modify(0, [](Ui& ui) {
        // Both contacts are selected as candidates, including the one on the other folio; the
        // links are made at OK.
        ui.get<QListWidget>("LBs").selectAll();
        EXPECT_EQ(ui.text("PanAlerte"), "Liaison proposée valide");
        EXPECT_TRUE(ui.ok());
    });
    modify(0, [](Ui& ui) {
        expectDialog("Dlg133", [](Ui& linked) {
            EXPECT_EQ(linked.text("LabelP"), "2 / 2");
            linked.gallery("linked_symbols").cancel();
        });
        ui.click("BtnEs").type("E1", "KM7").gallery("symbol_dialog_master");
        EXPECT_TRUE(ui.ok());
    });
    ASSERT_EQ(symbol(0).NbRefCroisePlace(), 2);
    // The contacts stand on different folios, so equal positions would mean that both links point
    // at the same place.
    EXPECT_NE(symbol(0).LRe[0].Esclave.Position, symbol(0).LRe[1].Esclave.Position);
    EXPECT_EQ(symbol(2).Nom(), "KM7");

    modify(1, [](Ui& ui) {
        // A slave takes its name from its master, so its own name box is locked until it is
        // released.
        EXPECT_FALSE(ui.isEnabled("E1"));
        ui.check("CB30").click("RB31b").gallery("symbol_dialog_slave");
        EXPECT_TRUE(ui.ok());
    });
    // Releasing marks the old name with a prefix and removes the entry from the master as well,
    // leaving one of two. The loop below checks that both ends of the remaining link agree.
    EXPECT_EQ(symbol(1).Nom(), "Ex - KM7");
    EXPECT_EQ(symbol(0).LRe.size(), 1u);
    for (const TSymbole& each : schema().ListS)
        EXPECT_TRUE(RefC_Valide(schema().ListS, each, true));
}

TEST_F(SymbolDialog, SelectingACandidateAloneLinksNothing)
{
    open(relay());
    // The name KM1 is taken over from the chosen candidate, but the contact stays free: no link is
    // made on either side.
    modify(1, [](Ui& ui) { EXPECT_TRUE(ui.choose("LBs", 0).click("BitBtn11").ok()); });
    EXPECT_EQ(symbol(1).Nom(), "KM1");
    EXPECT_FALSE(symbol(1).IsMaitreOrEsclave());
}

TEST_F(SymbolDialog, ThePinCheckNamesPinsOffTheGrid)
{
    // Shifted by 200 from the 4000 used elsewhere, both pins miss the default pitch but still fall
    // on the 2 mm pitch chosen with RB2.
    open(Sketch().coil("KM1", {4200, 4000}));
    modify(0, [](Ui& ui) {
        expectDialog("Dlg24", [](Ui& check) {
            const auto report = [&] { return check.get("RE").property("plainText").toString(); };
            check.click("BitBtn4").gallery("pin_check");
            EXPECT_TRUE(report().contains("Nombre de broches non au pas: 2"));
            check.click("RB2").click("BitBtn4");
            EXPECT_TRUE(report().contains("Toutes les broches sont au pas ( 2 mm )"));
            check.window().close();
        });
        ui.click("Button1").cancel();
    });
}

TEST_F(SymbolDialog, ASymbolBecomesABackgroundAsOneUndoStep)
{
    open(relay());
    const QString before = savedText();
    modify(1, [](Ui& ui) {
        expectMessage("symbole d'arrière plan n° 1", Answer::Yes);
        ui.click("BitBtn22");
    });
    // The contact leaves the symbol list, 3 becoming 2, and becomes the first background of its
    // folio at the same origin.
    EXPECT_EQ(schema().ListS.size(), 2);
    EXPECT_EQ(schema().folio(0).SymboleSupport[0].Symbole.Origine, (TPoint{12000, 4000}));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(SymbolDialog, TheSymbolEditorRedrawsThePlacedSymbolAsOneUndoStep)
{
    struct EditingLauncher : Launcher {
        bool start(const QString&, const QStringList& arguments, const QString&) override
        {
            TSymbole edited = readSymbolFile(arguments.at(0));
            // Losing one pin makes the redraw measurable by a simple count.
            edited.LBr.pop_back();
            writeSymbolFile(edited, arguments.at(0));
            return true;
        }
    } editor;
    open(relay());
    const QString before = savedText();
    const std::size_t pins = symbol(1).LBr.size();
    modify(1, [&](Ui& ui) {
        // There is nothing to take back until BtnXS0 has launched the editor.
        EXPECT_FALSE(ui.isEnabled("BtnXS1"));
        Launcher* previous = installLauncher(&editor);
        ui.click("BtnXS0");
        installLauncher(previous);
        ui.click("BtnXS1");
    });

    EXPECT_EQ(symbol(1).LBr.size(), pins - 1);
    EXPECT_EQ(symbol(1).Origine, (TPoint{12000, 4000}));
    // The other contact named K keeps its pins, since the redraw concerns the symbol whose dialog
    // is open.
    EXPECT_EQ(symbol(2).LBr.size(), pins);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

TEST(SymbolDialogPreview, TheNameBesideTheSymbolGetsTheSameMarginAsTheOtherSide)
{
    // Copied by value, because the sketch is a temporary that is gone at the end of this
    // statement.
    TSymbole coil = Sketch().coil("KM1", {4000, 4000}).schema().ListS[0];
    const TTaille graphics = coil.CalculerTaille();
    // With the other texts hidden, the extent shown depends on the graphics and the name alone.
    for (TChamp& field : coil.Champ)
        field.Visible = false;
    coil.VueArmoire.Localisation.Visible = false;
    TChamp& name = coil.Champ[1];
    name.Visible = true;
    name.AlignH = alignRight;
    // Placed 2000 units left of the graphics, so the name decides the left edge and the graphics
    // the right one.
    name.Pos = {graphics.Xmin - 2000, graphics.Ymin};

    SymbolPreview preview;
    preview.resize(300, 360);
    preview.setZoom({.value = 0.5});
    preview.setSymbol(coil);

    const ViewTransform view = preview.transform();
    const PlacedText placed = placedField({}, coil, 1);
    // Starts at the full width and shrinks to the leftmost corner of the name, measured in the
    // preview's own coordinates.
    double left = preview.area().width();
    for (const QPointF corner : placed.corners())
        left = std::min(left, view.map(corner).x());
    const double right = view.map(toPointF(graphics.Max())).x();
    EXPECT_GT(left, 0);
    // The gap left of the name must equal the gap right of the graphics, within two pixels for
    // rounding.
    EXPECT_NEAR(left, preview.area().width() - right, 2);
}

} // namespace quimbel::zarvel
