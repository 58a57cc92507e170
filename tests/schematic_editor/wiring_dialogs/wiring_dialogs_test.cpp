/*
 * Opens the dialogs for wire types, wire styles, junctions, cable entries and folio references,
 * and checks what they leave in the options, in the window's current types or in the document.
 * Several dialogs are given items of the open document's lists, whose order follows the sketch, so
 * the second wire or bus drawn is ListF[1]. A refused OK must leave the dialog usable, as the same
 * one is then corrected and accepted. Spreading a colour is checked on items that must change and
 * on one that must not.
 */
#include "schematic_editor/dialogs/wiring/cable_entry_dialog.h"
#include "schematic_editor/dialogs/wiring/folio_reference_dialog.h"
#include "schematic_editor/dialogs/wiring/junction_dialog.h"
#include "schematic_editor/dialogs/wiring/wire_style_dialog.h"
#include "schematic_editor/dialogs/wiring/wire_type_dialog.h"
#include "schematic_editor/options/color_roles.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using WiringDialogs = ZarvelTest;

TEST_F(WiringDialogs, TheWindowDrawsWithTheTypesAndTheBundleChosen)
{
    open();
    test::expectDialog("Dlg124", [](test::Ui& ui) {
        // Wires and cables each keep their own selection: row 2 is still there after the visit to
        // the cables, and both choices take effect on OK.
        ui.choose("LB", 2).click("RB_Cable").choose("LB", 1).click("RB_Fil");
        EXPECT_EQ(ui.get<QListWidget>("LB").currentRow(), 2);
        ui.gallery("wire_type_dialog").click("RBP3").type("SNEntreAxeX", "12").choose("CB2", 4);
        EXPECT_FALSE(ui.isShown("CB4"));
        EXPECT_TRUE(ui.ok());
    });
    run(Cmd::ConductorTypes);

    EXPECT_EQ(window().Courant().Fil, OptionsCourantes.Fil.CaracEcran[2]);
    EXPECT_EQ(window().Courant().Cable, OptionsCourantes.Cable.CaracEcran[1]);
    EXPECT_EQ(OptionsCourantes.PFil.NbFil, 3);
    // Lengths are kept in hundredths of a millimetre, so 12 becomes 1200, and row 4 of the list is
    // stored as index 5.
    EXPECT_EQ(OptionsCourantes.PFil.EntreAxeX, 1200);
    EXPECT_EQ(OptionsCourantes.PFil.Index[1], 5);
}

TEST_F(WiringDialogs, AWireOfNoKnownTypeOpensAsCustom)
{
    const TCaracFil own{"Blindé", 35, clTeal, TStyloStyle::pPointPerso, {300, 100}};
    open(Sketch().wires({{4000, 4000}, {8000, 4000}, {8000, 6000}}, own));
    TDlg124 dialog(window(), schema().ListF[0]);
    test::Ui ui(dialog);
    ui.gallery("wire_type_dialog_modify");
    EXPECT_TRUE(ui.isChecked("RBT2"));
    EXPECT_FALSE(ui.isEnabled("RB_Cable"));
    EXPECT_EQ(ui.text("LabPl1") + ui.text("LabPl2"), "3 mm1 mm");

    // With nothing selected in the list of known types, the dialog falls back on the wire's own
    // type.
    ui.click("RBT1");
    EXPECT_EQ(dialog.chosen(), own) << "no item is selected";
    test::expectDialog("Dlg158", [](test::Ui& style) {
        EXPECT_FALSE(style.isEnabled("CBImp"));
        style.type("SN0", "50").ok();
    });
    ui.click("RBT2").click("BtnModifier");
    EXPECT_EQ(dialog.chosen().Width, 50);
    EXPECT_EQ(dialog.chosen().CaracP, own.CaracP);
}

TEST_F(WiringDialogs, AWireTypeHasALookForTheScreenAndOneForPaper)
{
    TDlg158 dialog(nullptr, OptionsCourantes, TTipeCableFil::fil,
                   {"Terre", 40, clGreen, TStyloStyle::pSolid, {550, 200, clGreen, clYellow}},
                   TCaracFil{"O", 30});
    test::Ui ui(dialog);
    EXPECT_TRUE(ui.isChecked("CBImp"));
    EXPECT_FALSE(ui.isEnabled("SNL1"));
    ui.choose("CoB1", int(TStyloStyle::pPointBiColor)).gallery("wire_style_dialog");
    EXPECT_FALSE(ui.isEnabled("CP0"));
    EXPECT_TRUE(ui.isEnabled("CP2"));

    test::expectMessage("Epaisseur");
    EXPECT_FALSE(ui.type("SN0Imp", "0").ok());
    // The box was ticked because a paper look marked O came in; this click unticks it, which turns
    // O into N but keeps the width of 25.
    EXPECT_TRUE(ui.type("SN0Imp", "25").click("CBImp").ok());
    EXPECT_EQ(dialog.CaracEcran().CaracP.Largeur1, 500);
    EXPECT_EQ(dialog.CaracImp().Designation, "N");
    EXPECT_EQ(dialog.CaracImp().Width, 25);
}

TEST_F(WiringDialogs, AJunctionTakesAShapeOfItsWireAndSpreadsItsColour)
{
    // The second wire leaves its junction to the left, and was drawn toward it.
    open(Sketch()
             .wire({6000, 2000}, {6000, 8000})
             .wire({3000, 4000}, {6000, 4000})
             .junction({6000, 4000})
             .wire({9000, 2000}, {9000, 8000})
             .junction({9000, 4000})
             .bus({12000, 2000}, {12000, 8000})
             .junction({12000, 4000}));
    const QString before = savedText();
    TDlg171 dialog(window(), schema().ListJ[0], &schema().ListF[1]);
    test::Ui ui(dialog);
    EXPECT_EQ(ui.text("RB3"), "45° h");
    test::expectColorChooser("#ff0000");
    // RB20 imposes a colour, ColorPanel20 opens the announced chooser for it, and RB100c spreads
    // it to the junction on the other wire but not to the one on the bus.
    ui.click("RB3").click("RB20").click("ColorPanel20").click("RB100c").gallery("junction_dialog");
    EXPECT_EQ(savedText(), before);
    ASSERT_TRUE(ui.ok());

    EXPECT_EQ(schema().ListJ[0].JTD, TJonctionTeDroite::jtd_g2a);
    EXPECT_EQ(schema().ListJ[1].JC, TJonctionColor::jcImposee);
    EXPECT_EQ(schema().ListJ[1].Color, clRed);
    EXPECT_EQ(schema().ListJ[2].JC, TJonctionColor::jcOption) << "it lies on a cable";
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(WiringDialogs, ACableEntryChangesItsShapeAndColoursThoseOfItsCable)
{
    // D0 and D1 end on the cable at x = 8000 and D2 at 12000, away from it, so that the spread can
    // be seen to stop at the cable's own entries.
    open(Sketch()
             .bus({8000, 2000}, {8000, 8000})
             .wire({4000, 4000}, {7000, 4000}, {"Phase", 30, clRed})
             .entry("D0", {7000, 4000}, {8000, 4000})
             .entry("D1", {7000, 5000}, {8000, 5000})
             .entry("D2", {11000, 5000}, {12000, 5000}));
    TDlg117 dialog(window(), TDlgActionMode::aModifier, schema().ListE[0],
                   {.Fil = &schema().ListF[1], .Bus = &schema().ListF[0]});
    test::Ui ui(dialog);
    EXPECT_EQ(ui.text("LabInfo"), "Taille initialle: 2 mm");
    EXPECT_FALSE(ui.isShown("CBoF"));
    // CBoF is hidden until RBType3 is clicked, so the order matters. RBT2 then gives size 300, and
    // RB120 with RB100b takes the wire's red to the other entry of the cable.
    ui.click("RBType3").choose("CBoF", 2).click("RBT2").click("RB120").click("RB100b");
    ui.gallery("cable_entry_dialog");
    test::expectMessage("¤");
    EXPECT_FALSE(ui.type("Edit1", "A¤").ok());
    ASSERT_TRUE(ui.type("Edit1", "A0").ok());

    const TListEnC& entries = schema().ListE;
    EXPECT_EQ(entries[0].Text, "A0");
    EXPECT_EQ(entries[0].Forme, TFormeEntreCable::fecFlecheS3);
    EXPECT_EQ(entries[0].Taille, 300);
    EXPECT_EQ(entries[1].Color, clRed);
    EXPECT_EQ(entries[2].ECC, TEntreCableColor::eccOption);
}

TEST_F(WiringDialogs, ANewReferenceNeedsAnotherFolioAndItsChoicesAreRemembered)
{
    open(Sketch(3).wire({4000, 4000}, {8000, 4000}));
    // Copied out of a temporary sketch, so the open document has no reference yet. It leads from
    // folio 0 back to folio 0, which the dialog must refuse.
    TRenvoiFolio proposed = Sketch(3).reference({8000, 4000}, 0, {2000, 2000})->ListR[0];
    {
        TDlg126 dialog(window(), TDlgActionMode::aPlacer, proposed);
        test::Ui ui(dialog);
        EXPECT_TRUE(ui.isShown("PanInfo"));
        test::expectMessage("sur un même folio sont interdits");
        EXPECT_FALSE(ui.ok());
        EXPECT_FALSE(ui.isEnabled("CBPlusH"));
        ui.choose("LBFolioDlg126", 2).check("CBPlusV").gallery("folio_reference_dialog");
        EXPECT_THAT(ui.text("Edit1P").toStdString(), testing::HasSubstr("03"));
        test::expectMessage("Les caractères suivants");
        EXPECT_FALSE(ui.check("CB1p", false).type("Edit1P", "F¤3").ok());
        ui.check("CB1p");
        EXPECT_EQ(dialog.followUp().Choix, ReferenceFollowUp::dragThenReferenceTool);
        ASSERT_TRUE(ui.check("CBSaut", false).ok());
        EXPECT_EQ(dialog.reference().Folio2, 2);
    }
    // A second dialog on the same proposal starts from what the first accepted: no jump, and a
    // repeat below.
    const ReferenceFollowUp next = TDlg126(window(), TDlgActionMode::aPlacer, proposed).followUp();
    EXPECT_EQ(next.Choix, ReferenceFollowUp::stay);
    EXPECT_TRUE(next.repeatBelow);
}

TEST_F(WiringDialogs, AReferenceNamesTheDeviceBeyondItOnlyAfterOk)
{
    open(Sketch(2)
             .wire({4000, 4000}, {8000, 4000})
             .reference({8000, 4000}, 1, {2000, 4000})
             .on(1)
             .wire({2000, 4000}, {6000, 4000})
             .coil("KM7", {6000, 4000}));
    const QString before = savedText();
    // The comparison at the top of the second pass is what proves that the cancelled dialog wrote
    // nothing.
    for (const bool confirmed : {false, true}) {
        EXPECT_EQ(savedText(), before);
        TDlg126 dialog(window(), TDlgActionMode::aModifier, schema().ListR[0]);
        test::Ui ui(dialog);
        ui.click("BitBtn6").check("CB2P", false).type("Edit2P", "Amont");
        confirmed ? void(ui.ok()) : ui.cancel();
    }
    const TRenvoiFolio& reference = schema().ListR[0];
    // The coil at the far end of the wire on folio 1 supplies KM7; the other side keeps the typed
    // text, as CB2P was unticked first.
    EXPECT_THAT(reference.R[1].TA.Text.Valeur.toStdString(), testing::HasSubstr("KM7"));
    EXPECT_EQ(reference.R[2].Text, "Amont");
    EXPECT_EQ(reference.Police.Color, OptionsCourantes.Couleur[ColorRole::deviceReference]);
}

} // namespace
} // namespace quimbel::zarvel
