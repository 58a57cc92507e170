#include "core/model/document/field_text.h"
#include "core/model/schematic/schematic_texts.h"
#include "folio_test.h"

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

using OrganisingJourney = FolioTest;

TEST_F(OrganisingJourney, ReferencesAndFieldsFollowAndEachStepIsOneUndo)
{
    constexpr int folioRankField = 0;
    OptionsCourantes.Bak.NbAnnul = 10;
    open();
    QStringList before;
    const auto step = [&](const std::function<void()>& action) {
        before << savedText();
        action();
        EXPECT_NE(savedText(), before.back()) << "step " << before.size();
    };

    step([&] {
        runDialog(Cmd::PageSetup, "Dlg104ZV",
                  [](Ui& ui) { ui.click("RBA3").click("RB5").check("CBPerso").ok(); });
    });
    EXPECT_EQ(schema().folio(0).DimPage, (TPoint{42000, 29700}));
    step([&] {
        runDialog(Cmd::FrameMarks, "Dlg116ZV", [](Ui& ui) { ui.type("SN10", "50").ok(); });
    });
    step([&] {
        SchematicEdit edit(window(), "Champ");
        TTexte field(0, {36000, 27000}, "?", {}, alignLeft, schema().folio(0).CH.Police);
        field.IndexChamp = folioRankField;
        edit.document().ListT.push_back(field);
        ActualiserTexteChamp(edit.document());
        edit.commit();
    });
    step([&] {
        expectMessage("Ajouter: \r\r1 Texte(s)\r0 Dessin Dst(s)\r0 Image(s)", Answer::Yes);
        expectMessage("contient maintenant");
        run(Cmd::MergeIntoTitleBlock);
    });
    EXPECT_TRUE(schema().ListT.empty());
    for (const QString name : {"Puissance", "Commande"}) {
        step([&] {
            runDialog(Cmd::NewFolio, "Dlg112",
                      [&](Ui& ui) { ui.click("RB2").type("EditNom", name).ok(); });
        });
    }
    EXPECT_EQ(window().activeFolio(), 2);
    EXPECT_EQ(schema().folio(2).Numero, "03");

    step([&] {
        SchematicEdit edit(window(), "Renvoi");
        edit.document().settings().GestionNumeroFolio = TGestionNumeroFolio::gnfOrdre;
        edit.document().ListR.push_back(
            Sketch(3).on(1).reference({20000, 4000}, 2, {8000, 4000})->ListR[0]);
        ActualiserPositionRenvoiFolio(edit.document());
        edit.commit();
    });
    EXPECT_THAT(schema().ListR[0].R[1].Text.toStdString(), testing::ContainsRegex("3.*B"));

    step([&] {
        runDialog(Cmd::SortFolios, "Dlg127", [](Ui& ui) {
            ui.clickCell("LBAct", 2).click("BtnDroite").click("BtnToutDroite").ok();
        });
    });
    EXPECT_EQ(folioNames(), "Commande,Folio 1,Puissance");
    EXPECT_EQ(schema().ListR[0].Folio, 2);
    EXPECT_EQ(schema().ListR[0].Folio2, 0);
    EXPECT_THAT(schema().ListR[0].R[1].Text.toStdString(), testing::ContainsRegex("1.*B"));
    for (int folio = 0; folio < 3; ++folio)
        EXPECT_EQ(schema().folio(folio).LCartoucheTex[0].Text[0].toInt(), folio + 1);

    step([&] {
        runDialog(Cmd::EditTitleBlock, "Dlg123", [](Ui& ui) { ui.click("BitBtn5").ok(); });
    });
    EXPECT_TRUE(schema().folio(2).Verrou.Supprimer.Dessin);

    for (; !before.isEmpty(); before.pop_back()) {
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before.back()) << "step " << before.size();
    }
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::zarvel
