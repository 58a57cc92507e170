/*
 * Follows one schematic through a whole session: page, frame, title block field, new folios,
 * numbering, wires, a folio reference, sorting and locks. Every edit goes through step(), which
 * stores the document text beforehand and requires the edit to change it. The stored texts then
 * serve as a stack: undoing once per step must give them back in reverse order. Steps build on one
 * another, so their order matters.
 */
#include "core/model/schematic/file/schematic_file.h"
#include "folio_test.h"

#include <QListWidget>

namespace quimbel::zarvel {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

using OrganisingJourney = FolioTest;

TEST_F(OrganisingJourney, ReferencesAndFieldsFollowAndEachStepIsOneUndo)
{
    constexpr int folioRankField = 0;
    // The undo depth must cover the whole journey: twelve steps are taken, and fifteen leaves some
    // room.
    OptionsCourantes.Bak.NbAnnul = 15;
    open();
    // The folio shown is the window's business: a reference takes the user to its arrival.
    const auto documentText = [this] {
        // Works on a copy, so the open document keeps its active folio and views. Views are
        // cleared because showing a whole folio between steps is not an edit.
        TSchema copy = schema();
        copy.setActiveFolio(0);
        for (TFolio& folio : copy.ListFo)
            folio.Vue = {};
        return schematicText(copy);
    };
    QStringList before;
    const auto step = [&](const std::function<void()>& action) {
        before << documentText();
        action();
        EXPECT_NE(documentText(), before.back()) << "step " << before.size();
    };

    step([&] {
        // CBPerso gives the folio its own frame model, which the frame marks command in the next
        // step requires.
        runDialog(Cmd::PageSetup, "Dlg104ZV",
                  [](Ui& ui) { ui.click("RBA3").click("RB5").check("CBPerso").ok(); });
    });
    EXPECT_EQ(schema().folio(0).DimPage, (TPoint{42000, 29700}));
    step([&] {
        runDialog(Cmd::FrameMarks, "Dlg116ZV", [](Ui& ui) { ui.type("SN10", "50").ok(); });
    });
    step([&] {
        expectDialog("Dlg105ZV", [](Ui& ui) {
            expectDialog("Dlg125ZV",
                         [](Ui& fields) { fields.clickCell("LB", folioRankField).ok(); });
            ui.click("BtnChamp").ok();
        });
        run(Cmd::Text);
        click({36000, 27000});
        key(Qt::Key_Escape);
    });
    ASSERT_EQ(schema().ListT.size(), 1);
    EXPECT_EQ(schema().ListT[0].IndexChamp, folioRankField);
    step([&] {
        // The placed text moves into the title block and leaves ListT, so the rank field can later
        // be checked on all three folios.
        expectMessage("Ajouter: \r\r1 Texte(s)\r0 Dessin Dst(s)\r0 Image(s)", Answer::Yes);
        expectMessage("contient maintenant");
        run(Cmd::MergeIntoTitleBlock);
    });
    EXPECT_TRUE(schema().ListT.empty());
    EXPECT_TRUE(window().history().isModified());
    for (const QString name : {"Puissance", "Commande"}) {
        step([&] {
            runDialog(Cmd::NewFolio, "Dlg112",
                      [&](Ui& ui) { ui.click("RB2").type("EditNom", name).ok(); });
        });
    }
    EXPECT_EQ(window().activeFolio(), 2);
    EXPECT_EQ(schema().folio(2).Numero, "03");

    step([&] {
        runDialog(Cmd::SchematicPreferences, "Dlg120",
                  [](Ui& ui) { ui.choose("GestionNumeroFolio", 0).ok(); });
    });
    EXPECT_EQ(schema().settings().GestionNumeroFolio, TGestionNumeroFolio::gnfOrdre);
    for (const int folio : {1, 2}) {
        window().ChangerFolio(folio);
        run(Cmd::WholeFolio);
        step([&] {
            run(Cmd::Wire);
            click({12000, 4000});
            click({12000, 12000});
            key(Qt::Key_Escape);
        });
    }
    window().ChangerFolio(1);
    run(Cmd::WholeFolio);
    step([&] {
        expectDialog("Dlg126", [](Ui& ui) {
            ui.check("CBPlusV", false).get<QListWidget>("LBFolioDlg126").setCurrentRow(2);
            ui.ok();
        });
        run(Cmd::FolioReference);
        // The first click sets the departure on folio 1, the second the arrival at the same point
        // of folio 2, where an identical wire was drawn.
        click({12000, 4000});
        click({12000, 4000});
        key(Qt::Key_Escape);
    });
    ASSERT_EQ(schema().ListR.size(), 1);
    EXPECT_THAT(schema().ListR[0].R[1].Text.toStdString(), testing::ContainsRegex("3.*C"));

    step([&] {
        runDialog(Cmd::SortFolios, "Dlg127", [](Ui& ui) {
            // Commande, row 2, is moved first and the two others follow in their order.
            ui.clickCell("LBAct", 2).click("BtnDroite").click("BtnToutDroite").ok();
        });
    });
    EXPECT_EQ(folioNames(), "Commande,Folio 1,Puissance");
    // The reference follows its folios: departure 1 becomes 2, arrival 2 becomes 0. Its text
    // therefore names folio 1 where it named folio 3.
    EXPECT_EQ(schema().ListR[0].Folio, 2);
    EXPECT_EQ(schema().ListR[0].Folio2, 0);
    EXPECT_THAT(schema().ListR[0].R[1].Text.toStdString(), testing::ContainsRegex("1.*C"));
    for (int folio = 0; folio < 3; ++folio)
        EXPECT_EQ(schema().folio(folio).LCartoucheTex[0].Text[0].toInt(), folio + 1);

    step([&] {
        runDialog(Cmd::EditTitleBlock, "Dlg123", [](Ui& ui) { ui.click("BitBtn5").ok(); });
    });
    EXPECT_TRUE(schema().folio(2).Verrou.Supprimer.Dessin);

    for (; !before.isEmpty(); before.pop_back()) {
        run(Cmd::Undo);
        EXPECT_EQ(documentText(), before.back()) << "step " << before.size();
    }
    // Nothing may be left to undo: together with the matching texts, this shows that a step made
    // one entry, neither more nor fewer.
    EXPECT_FALSE(window().history().canUndo());
}

} // namespace quimbel::zarvel
