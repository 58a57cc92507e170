/*
 * Checks that the editor's options reach their file, come back from it unchanged and take effect
 * after the options dialog. The loading and dialog tests look at the global OptionSymbole, while
 * the round trip works on its own TOption values and a scratch file.
 */
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/dialogs/options/options_dialog.h"
#include "symbol_editor/options/options_file.h"

#include <QFile>

namespace quimbel::plenor {

using PlenorOptions = PlenorTest;

TEST_F(PlenorOptions, AFirstStartWritesTheDefaults)
{
    const QString path = CheminFichierIni(SettingsFile::Options);
    // Loading writes the defaults only if no file is there, so one left by an earlier run must go
    // first.
    QFile::remove(path);
    ChargerOptionsPN();
    const TCAOIniFile file(path);
    EXPECT_EQ(file.ReadString("Couleur", "ncolor0", {}), "12632256");
    EXPECT_EQ(file.ReadString("Demarrage", "zoomI", {}), "4");
    EXPECT_EQ(file.ReadString("Demarrage", "accro", {}), "2");
    EXPECT_EQ(file.ReadString("Preference", "VerZV", {}).toLower(), "1");
    EXPECT_EQ(OptionSymbole.Souris.KZoom, 1.1);
    EXPECT_EQ(OptionSymbole.AGPerso.Accro1, 500);
}

TEST_F(PlenorOptions, ReadBackAsWritten)
{
    const QString path = test::scratchPath("options.ini");
    TOption changed = OptionSymboleDefaut();
    changed.Couleur[ColorRole::grid] = clRed;
    changed.Afficher.Grille.Ligne = true;
    changed.AGPerso.Accro2 = 75;
    changed.ListDernierFichier.Fichier[3] = "/tmp/Essai/Symbole.xsy";
    changed.Police_Broche.Haut = 250;
    EcrireFichierOptionsPN(path, changed);
    TOption read;
    LireFichierOptionsPN(path, read);
    // Comparing the whole structure also catches a field that is written but not read back, or the
    // reverse.
    EXPECT_EQ(read, changed);
}

TEST_F(PlenorOptions, MillimetrePaperMakesTheBackgroundWhiteAndNewStepsReachTheSnapList)
{
    // The answers are set up before MenuOption opens the dialog. The step is typed in millimetres
    // and kept in hundredths: 3 becomes 300.
    test::expectDialog("DlgOption", [](test::Ui& ui) {
        ui.check("GrilleLigne", true).check("GrillePapier", true);
        ui.type("SNA1", "3").gallery("plenor_options");
        EXPECT_TRUE(ui.ok());
    });
    MenuOption(frame());
    EXPECT_EQ(OptionSymbole.Couleur[ColorRole::background], clWhite);
    EXPECT_EQ(OptionSymbole.AGPerso.Accro1, 300);
    open();
    window().ChangerAccro(11);
    EXPECT_EQ(window().viewport().Accro(), 300);
}

} // namespace quimbel::plenor
