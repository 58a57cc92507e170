/*
 * Checks the dialogs of texts, fields, zones, notes and fonts, and the grid that lists the texts
 * of a schema. Edits made in a dialog wait for its OK, while the bulk change and the grid's button
 * act at once, survive Cancel and form undo steps of their own. Tests therefore compare the saved
 * text after a cancel and count the undos that lead back to it. Other tests check which folios,
 * identifiers or names a spread change reaches.
 */
#include "support/model/sample_strips.h"
#include "support/schematic_editor/zarvel_test.h"

#include <QHeaderView>
#include <QTableWidget>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMenu;
using test::expectMessage;
using test::Ui;

// The texts, zones and notes under test stand at (4000, 4000), and onText is 2 mm inside them. The
// modify helper runs the command only if its tool is not yet active, then registers the dialog
// before the click that opens it, so it can be called several times in one test.
class TextDialogs : public ZarvelTest {
protected:
    static constexpr TPoint onText{4200, 4200};

    void modify(TPoint at, const QString& dialog, std::function<void(Ui&)> drive)
    {
        if (window().tool().mode() != TMode::mModifier)
            run(Cmd::Modify);
        expectDialog(dialog, std::move(drive));
        click(at);
    }
};

TEST_F(TextDialogs, ATextIsCheckedThenTurnedAndPlacedInTheTitleBlock)
{
    open();
    expectDialog("Dlg105ZV", [](Ui& ui) {
        expectMessage("Un texte ne peut être vide.");
        EXPECT_FALSE(ui.click("BtnRAZ").ok());
        expectMessage("¤");
        EXPECT_FALSE(ui.type("Edit1", "a·b").ok());
        // BtnP raises the number at the end of the text, with its carry: "Pompe 9" becomes "Pompe
        // 10".
        ui.type("Edit1", "Pompe 9").click("BtnP").click("RBV").check("CBCartouche");
        EXPECT_TRUE(ui.gallery("text_new").ok());
    });
    run(Cmd::Text);
    rightClick({4000, 4000});
    click({4000, 4000});

    // CBCartouche sends the text to the title block of its folio, so the ordinary list stays
    // empty.
    EXPECT_TRUE(schema().ListT.empty());
    const TTexte& text = schema().folio(0).LCartoucheTex[0];
    EXPECT_EQ(text.Text[0], "Pompe 10");
    EXPECT_EQ(text.Text[1], "Pompe 10");
    EXPECT_EQ(text.Police.Angle, 45);

    // Leaves the tool, so that the next command opens the dialog again. It remembers the text and
    // RBV, but the title block has to be asked for each time.
    key(Qt::Key_Escape);
    expectDialog("Dlg105ZV", [](Ui& ui) {
        EXPECT_THAT(ui.items("Edit1"), testing::Contains("Pompe 10"));
        EXPECT_TRUE(ui.isChecked("RBV"));
        EXPECT_FALSE(ui.isChecked("CBCartouche"));
        ui.cancel();
    });
    run(Cmd::Text);
}

TEST_F(TextDialogs, AFieldShowsItsValueAndCancelChangesNothing)
{
    open(Sketch().named("Puissance").text("Armoire", {4000, 4000}));
    const QString before = savedText();
    const auto chooseFolioName = [](Ui& ui) {
        // The chooser is opened by BtnChamp, so its answers are registered first. Entry 6 is the
        // name of the folio, "Puissance" here, and the text box then shows this value.
        expectDialog("Dlg125ZV", [](Ui& chooser) {
            EXPECT_EQ(chooser.choose("LB", 6).text("Panel1"), "Puissance");
            EXPECT_TRUE(chooser.gallery("field_chooser").ok());
        });
        EXPECT_EQ(ui.click("BtnChamp").type("EditAtt", "titre").text("Edit1"), "Puissance");
    };
    modify(onText, "Dlg105ZV", [&](Ui& ui) {
        chooseFolioName(ui);
        ui.gallery("text_modify").cancel();
    });
    EXPECT_EQ(savedText(), before);

    modify(onText, "Dlg105ZV", [&](Ui& ui) {
        chooseFolioName(ui);
        ui.ok();
    });
    // The text keeps the number of the field, not merely the value shown.
    EXPECT_EQ(schema().ListT[0].IndexChamp, 6);
    EXPECT_EQ(schema().ListT[0].Attribut.ID, "titre");
}

TEST_F(TextDialogs, TheFieldChooserStartsWithNoFieldAndWarnsOfAnEmptyOne)
{
    // The folio has no name, so field 6 exists but is empty. It gets a warning in the panel,
    // whereas OK with no field chosen is refused.
    open(Sketch().named({}).text("Armoire", {4000, 4000}));
    modify(onText, "Dlg105ZV", [](Ui& ui) {
        expectDialog("Dlg125ZV", [](Ui& chooser) {
            EXPECT_EQ(chooser.text("Panel1"), "Veltrano");
            expectMessage("Aucun champ sélectionné.");
            EXPECT_FALSE(chooser.ok());
            EXPECT_EQ(chooser.choose("LB", 6).text("Panel1"), "Attention: Champ vide");
            chooser.cancel();
        });
        ui.click("BtnChamp").cancel();
    });
}

TEST_F(TextDialogs, TheBulkChangeOutlivesCancelAsAnUndoStepOfItsOwn)
{
    open(Sketch(2).text("Armoire", {4000, 4000}).on(1).text("Autre", {4000, 4000}));
    const QString before = savedText();
    modify(onText, "Dlg105ZV", [&](Ui& ui) {
        expectMessage("Les caractères suivants");
        // The first try has a reserved character in the identifier. It is refused before any
        // question, and the document is checked while the dialog is still open.
        ui.click("RB63").type("Edit63", "l¤t").click("BitBtn7");
        EXPECT_EQ(savedText(), before);
        expectMessage("Opération à réaliser: Modifier l'ID: lot", Answer::Yes);
        ui.click("RB63").type("Edit63", "lot").click("BitBtn7");
        EXPECT_EQ(ui.text("EditAtt"), "lot");
        ui.cancel();
    });
    // The identifier stays although the dialog was cancelled, since BitBtn7 had already written
    // it. The text of the second folio is out of its reach.
    EXPECT_EQ(schema().ListT[0].Attribut.ID, "lot");
    EXPECT_EQ(schema().ListT[1].Attribut.ID, "");
    run(Cmd::Undo);
    EXPECT_EQ(schema().ListT[0].Attribut.ID, "");
}

TEST_F(TextDialogs, LocksHideTheTitleBlockFromTheirOwnToolOnly)
{
    Sketch sketch;
    sketch->folio(0).LCartoucheTex.push_back(TTexte(0, {4000, 4000}, "Client", "", alignLeft, {}));
    // The lock is set for the deleting tool only, so Delete finds nothing at this point while
    // Modify still reaches the text.
    sketch->folio(0).Verrou.Supprimer.Texte = true;
    open(sketch);
    run(Cmd::Delete);
    click(onText);
    EXPECT_EQ(statusText(), "il n'y a pas d'objet ici");

    // The text starts in the title block here, and CBCartouche takes it out to the ordinary list.
    modify(onText, "Dlg105ZV", [](Ui& ui) { ui.check("CBCartouche").ok(); });
    EXPECT_TRUE(schema().folio(0).LCartoucheTex.empty());
    EXPECT_EQ(schema().ListT.size(), 1);
}

TEST_F(TextDialogs, CtrlClickFollowsTheLinkInPlaceOfDeleting)
{
    open(Sketch().text("Sans lien", {4000, 4000}));
    run(Cmd::Delete);
    // The text has no link, so the click ends in this message. The text is still there, which
    // shows that Ctrl took the place of the deletion.
    expectMessage("Aucun lien internet dans ce texte.");
    click(onText, Qt::ControlModifier);
    EXPECT_EQ(schema().ListT.size(), 1);
}

TEST_F(TextDialogs, AZoneGivesItsAlignmentToThoseOfItsFolio)
{
    TZoneTexte zone;
    zone.Pos = {4000, 4000};
    zone.Line = QStringList{"Alimentation 400 V", "#Feuille1#B2"};
    // Two zones on the first folio and one on the second. The alignment must reach the second zone
    // and stop before the third.
    open(Sketch(2).add(zone).add(zone).on(1).add(zone));
    modify(onText, "Dlg131ZV", [](Ui& ui) {
        EXPECT_TRUE(ui.isShown("LBxls"));
        ui.choose("CBAlign", "Droit").check("CBFolio").gallery("text_zone");
        expectMessage("Une zone de texte ne peut être vide");
        // Button2 leaves the zone empty, and an empty zone is refused. The dialog stays open and
        // accepts a new text.
        EXPECT_FALSE(ui.click("Button2").ok());
        EXPECT_TRUE(ui.type("Memo", "Commande").ok());
    });
    EXPECT_EQ(schema().ListZt[0].Line, QStringList{"Commande"});
    EXPECT_EQ(schema().ListZt[1].AlignH, alignRight);
    EXPECT_EQ(schema().ListZt[2].AlignH, alignLeft);
}

TEST_F(TextDialogs, ANoteIsLeftAloneByCancelAndItsModificationCanBeUndone)
{
    TZoneNote note;
    note.Pos = {4000, 4000};
    note.Line = QStringList{"Vérifier la section", "voir https://example.org/norme"};
    open(Sketch().add(note));
    const QString before = savedText();
    modify(onText, "DlgNote", [](Ui& ui) {
        // The text, the status and its tick are all changed before the cancel, so a value written
        // early would show in the saved text.
        ui.type("Memo", "Autre").choose("ComboBox1", "URGENT").check("CBStatus").cancel();
    });
    EXPECT_EQ(savedText(), before);
    modify(onText, "DlgNote", [](Ui& ui) {
        EXPECT_TRUE(ui.isShown("BtnLien"));
        expectMessage("Les caractères suivants");
        EXPECT_FALSE(ui.type("Edit1", "a·b").ok());
        ui.type("Edit1", "");
        ui.choose("ComboBox1", "URGENT").check("CBStatus").check("CBTitre").gallery("note").ok();
    });
    EXPECT_EQ(schema().ListZn[0].Note, (TNote{{10, true}, {"", false}}));
    // The pointer is put on the note for the picture of its bubble; this changes nothing in the
    // document, so one undo still restores it.
    moveTo({4200, 4400});
    photograph("note_bubble");
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(TextDialogs, TheGridChangesTextsByIdentifierInAStepOfItsOwn)
{
    Sketch sketch;
    sketch.text("K10", {4000, 4000}).text("K2", {4000, 6000}).text("Autre", {4000, 8000});
    // K10 and K2 share an identifier and "Autre" has none, so a change by identifier must touch
    // exactly two texts.
    sketch->ListT[0].Attribut.ID = sketch->ListT[1].Attribut.ID = "relais";
    open(sketch);
    const QString before = savedText();
    // Used in both runs below. The cell opens the menu, so the entry to pick is registered first;
    // BitBtnMod then applies it to the two relay texts.
    const auto hideRelays = [](Ui& ui) {
        expectMenu("Invisible [Grisé]");
        ui.clickCell("STID", 0, 2).click("BitBtnMod");
        EXPECT_EQ(ui.text("LabInfoTex"), "Textes modifiés: 2");
    };
    expectDialog("Dlg168ZV", [&](Ui& ui) {
        hideRelays(ui);
        ui.gallery("text_list").cancel();
    });
    run(Cmd::EditAllTexts);
    // The button acts at once: Cancel leaves its change, which one undo takes back.
    EXPECT_TRUE(schema().ListT[0].IsAttributInvisible_G());
    EXPECT_TRUE(schema().ListT[1].IsAttributInvisible_G());
    EXPECT_TRUE(window().history().isModified());
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);

    expectDialog("Dlg168ZV", [&](Ui& ui) {
        hideRelays(ui);
        expectDialog("Dlg105ZV", [](Ui& text) { text.check("CBCartouche").ok(); });
        ui.clickCell("STTex", 2, 2);
        EXPECT_EQ(ui.get<QTableWidget>("STCart").rowCount(), 1);
        ui.clickCell("STTex", 1, 0).click("BtnFiltreC");
        EXPECT_EQ(ui.get<QTableWidget>("STTex").rowCount(), 1);
        expectMenu("TOUS: Invisible [Caché]");
        EXPECT_TRUE(ui.clickCell("STTex", 0, 4).ok());
    });
    run(Cmd::EditAllTexts);
    EXPECT_TRUE(schema().ListT[0].IsAttributInvisible_G());
    EXPECT_TRUE(schema().ListT[1].IsAttributInvisible_C());
    // The first undo takes back what OK wrote, and the greyed state set by the button remains. The
    // second undo removes that too.
    run(Cmd::Undo);
    EXPECT_FALSE(schema().ListT[1].IsAttributInvisible_C());
    EXPECT_TRUE(schema().ListT[1].IsAttributInvisible_G());
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(TextDialogs, TheTitlesOfTheGridTickAndSortItsRows)
{
    open(Sketch().text("K10", {4000, 4000}).text("K2", {4000, 6000}));
    expectDialog("Dlg168ZV", [](Ui& ui) {
        auto& grid = ui.clickCell("STTex", 0, 1).get<QTableWidget>("STTex");
        // The title of column 0 ticks the lines and that of column 2 sorts them. The clicks go to
        // the viewport, which is where a header receives its mouse events, 15 pixels inside the
        // column.
        for (const int column : {0, 2}) {
            QTest::mouseClick(grid.horizontalHeader()->viewport(), Qt::LeftButton, {},
                              {grid.columnViewportPosition(column) + 15, 8});
        }
        ui.click("BtnFiltreC");
        EXPECT_EQ(grid.rowCount(), 2);
        // The sort reads the numbers: K2 comes before K10, which a plain comparison of characters
        // would put first.
        EXPECT_EQ(grid.model()->index(0, 2).data().toString(), "K2");
        ui.cancel();
    });
    run(Cmd::EditAllTexts);
}

TEST_F(TextDialogs, OneFontGoesToTheNamesThatStartAlike)
{
    open(Sketch().coil("KM1", {4000, 4000}).coil("km2", {8000, 4000}));
    expectDialog("DlgPoliceZV", [](Ui& ui) {
        // The height alone is not enough: RBs2 needs the start of the names, and OK is refused
        // until it is given.
        expectMessage("Le texte ne peut pas être vide");
        EXPECT_FALSE(ui.type("SN1", "7").click("RBs2").ok());
        EXPECT_TRUE(ui.type("Edit2", "KM").gallery("field_font").ok());
    });
    run(Cmd::NameFonts);
    EXPECT_EQ(schema().ListS[0].Champ[1].Police.Haut, 700);
    // The comparison minds the case, so "KM" takes KM1 and leaves km2. The 7 mm are stored as 700.
    EXPECT_NE(schema().ListS[1].Champ[1].Police.Haut, 700);
}

TEST_F(TextDialogs, TheConnectedEquipmentIsFoundThroughTheStrip)
{
    const TBornier strip = test::generated(test::sampleStrip({1, 1}));
    const TPoint terminal = strip.LBorne[0].Etage[1].A2;
    TTexte field(0, terminal + TPoint{2000, -400}, "[Non défini]", "", alignLeft, {});
    // The field stands just above the wire drawn from the strip's terminal, and its value is the
    // equipment reached through that terminal.
    field.IndexChamp = 21;
    Sketch sketch(2);
    sketch.add(strip).wire(terminal, terminal + TPoint{6000, 0}).add(field);
    // The same terminal appears on the second folio as X1.1, wired down to the coil KM1 at (4000,
    // 8000). The search has to pass from one folio to the other by its name.
    sketch.on(1).terminal("X1.1", {4000, 4000}).wire({4000, 5600}, {4000, 8000});
    open(sketch.coil("KM1", {4000, 8000}));

    modify(field.Pos + TPoint{200, 100}, "Dlg105ZV", [](Ui& ui) {
        ASSERT_EQ(ui.items("LB").size(), 1) << ui.text("LabFil1").toStdString();
        EXPECT_FALSE(ui.isEnabled("CBSep4"));
        // The line found is chosen and its parts are joined with "2 pts", a colon, which gives
        // KM1:A1.
        ui.choose("LB", 0).check("CBSep1", false).choose("CBSepCH21", "2 pts");
        ui.gallery("text_equipment").ok();
    });
    EXPECT_EQ(schema().ListT[0].Text[0], "KM1:A1");

    // Without a chosen line, a change of the composition leaves the composed text alone.
    modify(field.Pos + TPoint{200, 100}, "Dlg105ZV",
           [](Ui& ui) { EXPECT_TRUE(ui.check("CBSep1").ok()); });
    EXPECT_EQ(schema().ListT[0].Text[0], "KM1:A1");
}

} // namespace quimbel::zarvel
