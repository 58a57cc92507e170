/*
 * Checks wire numbering and symbol renaming through their dialogs, from the opening of a sketch to
 * the saved document. Messages and nested dialogs are modal, so a test announces the expected ones
 * before the call that raises them, then compares the document's lists or saved text. Refused and
 * cancelled dialogs must write nothing, except that the choice of a method acts at once. The last
 * test carries one document through renaming, linking and wire numbering, each stage building on
 * the one before.
 */
#include "schematic_editor/dialogs/numbering/personal_method_dialog.h"
#include "schematic_editor/dialogs/numbering/wire_number_dialog.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using NumberingDialogs = ZarvelTest;

QString sampleNumbers(const test::Ui& ui)
{
    QStringList samples;
    // An unused label still gives its empty field, so three messages in six labels end in "|||".
    for (int rank = 1; rank <= 6; ++rank)
        samples += ui.text(QString("Lab%1").arg(rank));
    return samples.join('|');
}

TEST_F(NumberingDialogs, TheMethodActsAtOnceAsOneUndoStep)
{
    open(Sketch().wire({4000, 4000}, {8000, 4000}));
    const QString before = savedText();
    TDlg103 dialog(window(), schema().ListF[0], {6000, 4000}, schema().ListF.pointers());
    test::Ui ui(dialog);
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"RB12", "01|02|03|04|05|06", "01"},
        {"RB16", "L001|L002|L003|L004|L005|L006", "L001"},
        {"RB17", "1.01|1.02|1.03|1.04|2.01|2.02", "01.01"},
        {"RB30", "< Erreur >|Numéro initial|non défini|||", ""},
        {"RB19", "100|110|120|130|140|150", "100"},
    };
    // The samples and the number put into Edit1 can differ in form: RB17 shows 1.01 but fills in
    // 01.01, and RB30, with no initial number, fills in nothing.
    for (const auto& [method, samples, first] : cases) {
        EXPECT_EQ(sampleNumbers(ui.click(method)), samples);
        EXPECT_EQ(ui.click("BitBtn4").text("Edit1"), first);
    }
    test::expectMessage("Il faut saisir un numéro");
    EXPECT_FALSE(ui.type("Edit1", "").ok());
    ui.cancel();

    // Cancelling gives back no earlier method: RB19, the last one clicked, stays, and one undo
    // covers all five clicks.
    EXPECT_EQ(schema().Dive0.MethodeNum, TMethodeNum::mNumInc);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialogs, ThePersonalMethodAdvancesOnlyOnOk)
{
    Sketch sketch;
    sketch.wire({4000, 4000}, {4000, 8000})->Dive0.MethodeNum = TMethodeNum::mPerso;
    TStyleNum& style = sketch->StyleNum;
    style.Initial = "A1";
    style.Composition = "LN";
    // A1 has two characters, as LN does, so Nombre is 2; Inc_Num 2 makes the second one advance,
    // by Inc_Val.
    style.Nombre = style.Inc_Num = 2;
    style.Inc_Val = 1;
    style.Init();
    open(sketch);
    // The cancelled pass must leave both the list and the counter alone, so the second pass starts
    // again at y = 5000 and gets A2, and the third, at 6000, gets A3. Only the passes with an
    // empty list click RBSgauche; the third must find that side remembered.
    for (const bool confirmed : {false, true, true}) {
        const TPoint place{4000, 5000 + 1000 * schema().ListN.size()};
        TDlg103 dialog(window(), schema().ListF[0], place, schema().ListF.pointers());
        test::Ui ui(dialog);
        if (schema().ListN.empty())
            ui.click("RBSgauche");
        confirmed ? void(ui.ok()) : ui.cancel();
    }
    EXPECT_EQ(schema().ListN[0].Text + schema().ListN[1].Text, "A2A3");
    EXPECT_EQ(schema().ListN[1].Sens, TSens::gauche) << "the side last chosen";
    EXPECT_EQ(schema().Dive0.DernierNumT[1], 3);
}

TEST_F(NumberingDialogs, ModifyingChecksEverythingBeforeItWrites)
{
    open(Sketch()
             .wire({4000, 4000}, {12000, 4000})
             .number("1", {5000, 4000})
             .number("1", {9000, 4000})
             .number("2", {9000, 9000}));
    const QString before = savedText();
    TDlg103 dialog(window(), schema().ListN[0], schema().ListF.pointers());
    test::Ui ui(dialog);
    ui.gallery("wire_number_dialog");
    EXPECT_FALSE(ui.isEnabled("RBSgauche"));
    // With propagation off and the number 2 chosen in the list as well, the edit spans two
    // different numbers; the other 1 on the same wire is left out, hence "71" below.
    ui.choose("LBNum", "2").check("CBPropager", false).check("CBS").choose("CBAlign2", 2);
    test::expectMessage("Il faut cocher au minimum une case");
    EXPECT_FALSE(ui.check("CBSelPolH", false).check("CBSelPolV", false).ok());
    // Answering No to the second question must drop the whole edit, though the first was accepted.
    test::expectMessage("déjà utilisé", Answer::Yes);
    test::expectMessage("plusieurs numéros différents", Answer::No);
    EXPECT_FALSE(ui.check("CBSelPolH").ok());
    EXPECT_EQ(savedText(), before);

    test::expectMessage("plusieurs numéros différents", Answer::Yes);
    test::expectMessage("Nombre de numéros différents:  2");
    EXPECT_TRUE(ui.type("Edit1", "7").ok());
    EXPECT_EQ(schema().ListN[0].Text + schema().ListN[1].Text, "71");
    EXPECT_EQ(schema().ListN[2].AlignH, alignRight);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(NumberingDialogs, APersonalMethodIsSavedOnlyWhenValid)
{
    open();
    const QString path = test::scratchPath("méthode.stn");
    test::expectDialog("Dlg129", [&](test::Ui& ui) {
        ui.type("Edit1", "Repères").type("Edit2", "A1").type("SN1", "3").type("SN2", "3");
        // Each SB button flips one character between L and N, so the double clicks put theirs back
        // and the composition is LNN; SB4 stays off, as SN1 allows three.
        ui.click("SB1").click("SB2").click("SB2").click("SB3").click("SB3");
        EXPECT_FALSE(ui.isEnabled("SB4"));
        test::expectMessage("Erreur: Non concordance:\rLongueur Numéro initial / Nombre de");
        ui.click("BitBtn5");
        // The step of 2 applies to the third character alone: after 9 comes 11 and the 0 before it
        // stays, which gives A011.
        EXPECT_EQ(sampleNumbers(ui.type("Edit2", "A01").type("SN3", "2")),
                  "A01|A03|A05|A07|A09|A011");
        ui.gallery("personal_method_dialog");
        test::expectChooser(path);
        ui.click("BitBtn5");
    });
    run(Cmd::NumberingMethod);
    TStyleNum saved;
    saved.FileName = schema().StyleNum.FileName;
    saved.ReadFromFile();
    EXPECT_EQ(saved.Composition, "LNN");

    test::expectDialog("Dlg129", [](test::Ui& ui) { ui.type("SN2", "1").cancel(); });
    run(Cmd::NumberingMethod);
    EXPECT_EQ(schema().StyleNum.Inc_Num, 3);

    test::expectDialog("Dlg129", [](test::Ui& ui) {
        test::expectMessage("La méthode a été modifiée", Answer::Yes);
        ui.click("SB2").ok();
    });
    run(Cmd::NumberingMethod);
    saved.ReadFromFile();
    EXPECT_EQ(saved.Composition, "LLN");
}

TEST_F(NumberingDialogs, NamesAreCheckedThenShiftingIsConfirmed)
{
    open(Sketch().coil("KM1", {4000, 4000}).coil("KM2", {8000, 4000}));
    const QString before = savedText();
    test::expectDialog("Dlg113", [&](test::Ui& ui) {
        for (const char* name : {"Edit4", "Edit5"}) {
            const QString action = QString("RBa") + name[4];
            test::expectMessage("Les caractères suivants");
            EXPECT_FALSE(ui.click(action).type(name, "K·M").ok());
        }
        EXPECT_EQ(savedText(), before);
        test::expectMessage("KM9: Ce symbole est introuvable.");
        EXPECT_FALSE(ui.click("RBa6").type("Edit6", "KM9").check("CBJournal", false).ok());
        // A shift of 2 from KM2 on; KM3 appears in the question although no symbol bears that
        // name, and KM1 lies before the start and keeps its own.
        test::expectMessage("( KM2 va devenir KM4 )\r( KM3 va devenir KM5 )", Answer::Yes);
        EXPECT_TRUE(ui.type("Edit6", "KM2").type("SN6", "2").ok());
    });
    run(Cmd::RenumberSymbols);
    EXPECT_EQ(schema().ListS[0].Nom() + schema().ListS[1].Nom(), "KM1KM4");
}

TEST_F(NumberingDialogs, JourneyFromNamesToLinksToWireNumbers)
{
    open(Sketch(2)
             .coil("KM7", {4000, 4000})
             .coil("KM3", {8000, 4000})
             .wires({{4000, 10000}, {12000, 10000}, {12000, 14000}})
             .on(1)
             .contact("KM2", {4000, 4000}));
    const QString drawn = savedText();
    // Announces the preview, which opens later, inside the next click; counted is therefore
    // captured by value, as the reference would no longer be sure to live.
    const auto lookAtPreview = [&](const QString& counted) {
        test::expectDialog("Dlg173", [counted](test::Ui& preview) {
            EXPECT_EQ(preview.text("LabI5"), counted);
            preview.gallery("renumbering_preview").cancel();
        });
    };

    // KM2 is taken on the other folio.
    test::expectDialog("Dlg113", [&](test::Ui& ui) {
        ui.gallery("renumber_symbols_dialog");
        lookAtPreview("Nombre de symboles renumérotés: 2");
        ui.click("SpeedButton1");
        EXPECT_EQ(savedText(), drawn);
        ui.check("CBJournal", false).ok();
    });
    run(Cmd::RenumberSymbols);
    // With 2 taken, 1 and 3 are free: the lower old name, KM3, becomes KM1 and KM7 becomes KM3.
    EXPECT_EQ(schema().ListS[0].Nom() + schema().ListS[1].Nom(), "KM3KM1");

    {
        SchematicEdit naming(window(), "Nom");
        naming.document().ListS[2].Champ[1].Text = "KM3";
        naming.commit();
    }
    test::expectDialog("Dlg169", [&](test::Ui& ui) {
        ui.gallery("automatic_links_dialog");
        lookAtPreview("( Pas de folio généré )");
        ui.click("BtnApercu");
        test::expectMessage("vont être générées automatiquement", Answer::No);
        EXPECT_FALSE(ui.ok());
        EXPECT_FALSE(schema().ListS[0].IsMaitre());
        test::expectMessage("vont être générées automatiquement", Answer::Yes);
        ui.ok();
    });
    run(Cmd::AutomaticCrossReferences);
    EXPECT_EQ(schema().ListS[2].RefCroise.Maitre.ID, schema().ListS[0].RefCroise.ID);
    EXPECT_TRUE(schema().ListS[2].IsEsclave());

    run(Cmd::WireNumber);
    // One dialog serves two clicks: the second number on the same wire takes L1 unasked.
    test::expectDialog("Dlg103", [](test::Ui& ui) { ui.type("Edit1", "L1").ok(); });
    click({6000, 10000});
    click({12000, 12000});
    ASSERT_EQ(schema().ListN.size(), 2);
    EXPECT_EQ(schema().ListN[1].Text, "L1");

    run(Cmd::Modify);
    test::expectDialog("Dlg103",
                       [](test::Ui& ui) { ui.type("Edit1", "N").check("CBPropager").ok(); });
    click({6000, 10000});
    EXPECT_EQ(schema().ListN[0].Text + schema().ListN[1].Text, "NN");
    run(Cmd::Undo);
    EXPECT_EQ(schema().ListN[0].Text + schema().ListN[1].Text, "L1L1");
}

} // namespace
} // namespace quimbel::zarvel
