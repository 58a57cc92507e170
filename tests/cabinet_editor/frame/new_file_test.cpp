/*
 * Drives the New command through its dialog, Dlg119, and checks the cabinet that comes out. The
 * radio buttons pick the source: RB1 a blank folio, RB2 the default template, RB3 a template from
 * the list, RB4 a blank template. Each test queues the script of the dialog first and the scale
 * reminder after it, then runs the command, which uses them up. A blank cabinet starts unmodified,
 * whereas one made from a template starts modified.
 */
#include "core/foundation/settings/folder_options.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"

#include <QDir>
#include <QFile>

namespace quimbel::mokran {

using test::expectDialog;
using test::expectMessage;
using test::Ui;

class NewFile : public MokranTest {
protected:
    // The folder of templates has to exist before a test writes its own templates into it.
    NewFile() { QDir().mkpath(OptionDossier.MK_RepMod); }

    // `tick` also ticks the box in the message, which turns the reminder off for later cabinets.
    static void expectScaleReminder(bool tick = false)
    {
        expectMessage("il faut régler le facteur d'échelle", Answer::No, tick);
    }
};

TEST_F(NewFile, ABlankCabinetWithoutPrinterIsA4Portrait)
{
    expectDialog("Dlg119", [](Ui& ui) {
        ui.click("RB1").type("EditNom", "Platine").gallery("mokran_new_file").ok();
    });
    expectScaleReminder();
    run(Cmd::New);
    ASSERT_EQ(frame().windows().size(), 1);
    const TFolioMK& folio = cabinet().folioMK(0);
    EXPECT_EQ(cabinet().FileName, "Armoire 0");
    EXPECT_EQ(folio.Nom, "Platine");
    // Lengths are in hundredths of a millimetre: 21000 by 29700 is 210 mm by 297 mm, A4 upright.
    EXPECT_EQ(folio.DimPage, TPoint(21000, 29700));
    EXPECT_EQ(folio.Support.Color, OptionsCourantes.Couleur[CabinetInk::plate]);
    EXPECT_TRUE(window().isNewFile());
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(NewFile, TheBlankFolioChoiceShowsThePageWithoutPrinterAsA4Portrait)
{
    expectDialog("Dlg119", [](Ui& ui) {
        // isVisibleTo() tells whether the label is hidden within its dialog, whatever the state of
        // the dialog itself on the screen.
        EXPECT_FALSE(ui.get<QWidget>("LabSh1a").isVisibleTo(&ui.window()))
            << "the template's preview has no page text";
        EXPECT_FALSE(ui.get<QWidget>("LabSh1").isVisibleTo(&ui.window()));
        ui.click("RB1");
        EXPECT_TRUE(ui.get<QWidget>("LabSh1a").isVisibleTo(&ui.window()));
        EXPECT_EQ(ui.text("LabSh1a"), "Aucune imprimante connectée");
        EXPECT_EQ(ui.text("LabSh1b"), "Défaut: A4 / Portrait");
        EXPECT_EQ(ui.text("LabSh1c"), "");
        ui.click("RB2");
        EXPECT_FALSE(ui.get<QWidget>("LabSh1b").isVisibleTo(&ui.window()));
        ui.cancel();
    });
    run(Cmd::New);
    EXPECT_TRUE(frame().windows().empty());
}

TEST_F(NewFile, AFirstStartOffersTheShippedDefaultTemplate)
{
    // OK is pressed with nothing touched, so the choice the dialog starts with is what counts.
    expectDialog("Dlg119", [](Ui& ui) { ui.ok(); });
    expectScaleReminder();
    run(Cmd::New);
    ASSERT_EQ(cabinet().folioCount(), 1);
    // The page is A4 lying on its side, unlike the upright blank folio, which shows that a
    // template was read.
    EXPECT_EQ(cabinet().folioMK(0).DimPage, TPoint(29700, 21000));
    EXPECT_EQ(cabinet().FileName, "Armoire 0");
    EXPECT_TRUE(window().history().isModified()) << "it comes from a file but has none";
}

TEST_F(NewFile, TheDefaultOrAChosenTemplateGivesANewModifiedCabinet)
{
    TArmoire model = everyKindCabinet();
    // normal.mkmo is the name the default choice reads; porte.mkmo is there to be picked from the
    // list.
    writeCabinet(model, OptionDossier.MK_RepMod + "normal.mkmo");
    writeCabinet(model, OptionDossier.MK_RepMod + "porte.mkmo");

    expectDialog("Dlg119", [](Ui& ui) { ui.click("RB2").ok(); });
    expectScaleReminder();
    run(Cmd::New);
    EXPECT_EQ(cabinet().ListR, model.ListR);
    EXPECT_TRUE(window().history().isModified());
    EXPECT_TRUE(window().isNewFile());

    expectDialog("Dlg119", [](Ui& ui) {
        // The first OK has no template selected, so it only brings up the message and the dialog
        // stays open. The second OK follows a choice and closes it.
        ui.click("RB3");
        expectMessage("Il faut sélectionner un modèle.");
        ui.ok();
        ui.choose("FLB", "porte.mkmo").ok();
    });
    expectScaleReminder();
    run(Cmd::New);
    // The number goes on from the first cabinet of this test, which was "Armoire 0".
    EXPECT_EQ(cabinet().FileName, "Armoire 1");
    EXPECT_EQ(cabinet().folioCount(), model.folioCount());
}

TEST_F(NewFile, TheScaleReminderCanBeSilenced)
{
    expectDialog("Dlg119", [](Ui& ui) { ui.click("RB1").ok(); });
    expectScaleReminder(true);
    run(Cmd::New);
    EXPECT_FALSE(OptionsCourantes.FERappelerEtChoisir);
    // No reminder is queued this time, since the tick has cleared FERappelerEtChoisir.
    expectDialog("Dlg119", [](Ui& ui) { ui.click("RB1").ok(); });
    run(Cmd::New);
    EXPECT_EQ(frame().windows().size(), 2);
}

TEST_F(NewFile, ABlankTemplateIsATemplate)
{
    expectDialog("Dlg119", [](Ui& ui) { ui.click("RB4").ok(); });
    expectScaleReminder();
    run(Cmd::New);
    EXPECT_EQ(cabinet().FileName, "Modèle 0");
    EXPECT_EQ(window().TypeDuFichier(), TTypeDuFichier::tfModeleMKMO);
    EXPECT_EQ(cabinet().ListFo[0].Modele, noFrame);
}

} // namespace quimbel::mokran
