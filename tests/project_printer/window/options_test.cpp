/*
 * Checks the program's settings from the ini file through the dialogs that change them. The first
 * test calls the option functions directly; the others drive the main window, where a dialog works
 * on a copy that reaches window.options() only on OK. Each expected dialog or message is announced
 * before the click that opens it, since the click does not return until the dialog closes. The
 * last test covers page setup, which changes the open document and its changed mark.
 */
#include "tessup_test.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/widgets/color/color_panel.h"
#include "core/widgets/controls/number_field.h"

#include <QFile>
#include <QListWidget>

#include <set>

namespace quimbel::tessup {
namespace {

TEST(TessupOptions, AFirstStartWritesEveryKeyWithItsDefault)
{
    const QString path = CheminFichierIni(SettingsFile::Options);
    // Without the file, LireOptionsZVP has to return the defaults and also write them; the ini
    // file is opened for checking only afterwards.
    QFile::remove(path);
    EXPECT_EQ(LireOptionsZVP(), InitialiserOptionsDefautZVP());
    const TCAOIniFile file(path);
    struct Key {
        const char* section;
        const char* key;
        const char* value;
    };
    for (const Key& expected :
         {Key{"Preference", "OngA", "0"}, Key{"Preference", "DerF3", ""},
          Key{"CouleurSch", "ncolor10", "65535"}, Key{"OrdreImpressSch", "OrdreImp3", "25"},
          Key{"CouleurArm", "ncolor12", "15780518"}, Key{"OrdreImpressArm", "OrdreImp26", "26"},
          Key{"Arm", "E2", "200"}, Key{"Preference", "methsvg", "3"},
          Key{"Preference", "AperçuIntro", "1"}}) {
        // An existence check is needed beside the value: DerF3 is written with an empty value,
        // which differs from a key that is absent.
        EXPECT_TRUE(file.ValueExists(expected.section, expected.key)) << expected.key;
        EXPECT_EQ(file.ReadString(expected.section, expected.key, "?"), expected.value)
            << expected.key;
    }
}

TEST_F(TessupTest, DefaultThenCancelInTheOptionsChangesNothing)
{
    // Three settings are moved away from their defaults, so that pressing Button2 has something to
    // change and cancelling something to keep.
    window.options().ArmoireCouleur.at(6) = TColor::rgb(1, 2, 3);
    window.options().ArmoireCouleur.at(11) = TColor::rgb(9, 9, 9);
    window.options().Espace1 = 150;
    const TOption before = window.options();
    test::expectDialog("DlgOptionZVP", [](test::Ui& options) {
        options.click("Button2").gallery("tessup_options");
        options.cancel();
    });
    ui.click("BtnCouleurArm");
    EXPECT_EQ(window.options(), before);

    test::expectDialog("DlgOptionZVP", [](test::Ui& options) {
        // Lengths are stored in hundredths of a millimetre: 150 is 1.5 mm, and the field shows 1.
        EXPECT_EQ(options.get<TSaisieNombre>("SNE1").ValeurI(), 1) << "whole millimetres";
        EXPECT_FALSE(options.isEnabled("SN221I"));
        options.check("CB221I");
        EXPECT_TRUE(options.isEnabled("SN221I"));
        options.click("Button2");
        EXPECT_TRUE(options.ok());
    });
    ui.click("BtnCouleurArm");
    EXPECT_EQ(window.options().Espace1, 100);
    EXPECT_EQ(window.options().ArmoireCouleur.at(6), TColor::rgb(178, 178, 178));
    // Button2 resets colour 6 but not colour 11, so the colour set above survives even on OK.
    EXPECT_EQ(window.options().ArmoireCouleur.at(11), TColor::rgb(9, 9, 9)) << "kept as read";
    EXPECT_TRUE(window.options().JonctionMultiplier);
    EXPECT_EQ(LireOptionsZVP(), window.options()) << "written on OK";
}

TEST_F(TessupTest, TheCabinetOrderTakesAPresetOnlyOnOk)
{
    const CabinetPrintOrder before = window.options().OrdreArm;
    // Unticking the kind in the tab must show in the dialog, where its row reads "Non".
    ui.check("CBArm5", false);
    test::expectDialog("Dlg149MK", [](test::Ui& order) {
        EXPECT_EQ(order.items("LB").value(3), "[ Non ]  Rail");
        EXPECT_EQ(order.items("LB").value(4), "[ Oui ]  Goulotte");
        order.click("BtnDefaut2").gallery("tessup_cabinet_print_order");
        order.cancel();
    });
    ui.click("BtnDefinirArm");
    EXPECT_EQ(window.options().OrdreArm, before);

    test::expectDialog("Dlg149MK", [](test::Ui& order) {
        // The preset is loaded, then its row 5 is moved to the front, which pushes the former
        // first kind to second place.
        order.click("BtnDefaut2").choose("LB", 5).click("BtnPremier");
        EXPECT_TRUE(order.ok());
    });
    ui.click("BtnDefinirArm");
    const CabinetPrintOrder& taken = window.options().OrdreArm;
    // As many different values as there are kinds means that the move neither lost nor doubled
    // one.
    EXPECT_EQ(std::set<int>(taken.begin(), taken.end()).size(), size_t(cabinetPrintKindCount));
    EXPECT_EQ(taken[0], textsFirstCabinetPrintOrder[5]);
    EXPECT_EQ(taken[1], textsFirstCabinetPrintOrder[0]);
}

TEST_F(TessupTest, PageSetupChangesTheOpenSchematicAndMarksItChangedHere)
{
    // With no document open, both buttons must answer with a message instead of a dialog.
    test::expectMessage("Action impossible: \r\rIl faut d'abord sélectionner un schéma");
    ui.click("BtnMiseEnPageSch");
    test::expectMessage("Action impossible: \rIl faut d'abord sélectionner une armoire");
    ui.click("BtnTextesArm");

    openBoth();
    test::expectDialog("Dlg104ZV", [](test::Ui& page) {
        page.click("RBA3").gallery("tessup_page_setup");
        EXPECT_TRUE(page.ok());
    });
    ui.click("BtnMiseEnPageSch");
    // Only the schematic is marked as changed. Its first page is now 42000 hundredths of a
    // millimetre wide, or 420 mm.
    EXPECT_TRUE(window.state().Fusion.FichierSch.FichierSale);
    EXPECT_EQ(window.state().Sch->folio(0).Page().X, 42000) << "A3 landscape";
    EXPECT_FALSE(window.state().Fusion.FichierArm.FichierSale);

    test::expectMessage("Aucun texte, ni zone de texte à éditer");
    ui.click("BtnTextesArm");
    EXPECT_FALSE(window.state().Fusion.FichierArm.FichierSale);
}

} // namespace
} // namespace quimbel::tessup
