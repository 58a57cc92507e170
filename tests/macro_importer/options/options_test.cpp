/*
 * Follows the options between the ini file, the shared Option() object and the dialog that edits
 * them. Loading takes from the file what is there, gives the default for what is lacking and, when
 * there is no file, writes one with the defaults. The dialog works on the options handed to it and
 * changes them only on OK. Style names and styles are numbered from 1 in the file and in the
 * dialog's fields, but from 0 in CorresLigne.
 */
#include "macro_importer/options/bravik_options.h"

#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "macro_importer/options/options_dialog.h"
#include "support/widgets/ui.h"

#include <QFile>

namespace quimbel::bravik {

namespace {

QString optionsPath()
{
    return CheminFichierIni(SettingsFile::Options);
}

TEST(BravikOptions, AFirstStartWritesEveryKeyWithItsDefault)
{
    QFile::remove(optionsPath());
    // A value other than the default, so that the 400 below can only come from the loading.
    Option().Detection = 900;
    ChargerOptionsZVE();
    EXPECT_EQ(Option().Detection, 400);
    const TCAOIniFile file(optionsPath());
    EXPECT_EQ(file.ReadString("Correspondance", "Name1", {}), "CONTINU");
    EXPECT_EQ(file.ReadInteger("Correspondance", "Style2", -1), 5);
    EXPECT_EQ(file.ReadString("Correspondance", "Name2", {}), "AXES");
    EXPECT_EQ(file.ReadInteger("Couleur", "ncolor1", -1), 255);
    EXPECT_EQ(file.ReadInteger("Preference", "ptsX", -1), 500);
    for (const char* key :
         {"macro1", "marge", "calque", "lt1", "oxls", "lt2", "lt3", "lt4", "pttX", "pttY", "vts",
          "ptsY", "det", "ongA", "UseCorres", "NomPolTex", "LastFileXLS"})
        EXPECT_TRUE(file.ValueExists("Preference", key)) << key;
}

TEST(BravikOptions, WhatTheFileLacksKeepsItsDefault)
{
    {
        // The block ends the life of this file object, after UpdateFile() has written the keys,
        // before the options are loaded from the same path.
        TCAOIniFile file(optionsPath());
        file.EraseSection("Preference");
        file.WriteInteger("Preference", "det", 700);
        file.WriteString("Correspondance", "Name3", "TIRETS");
        file.WriteInteger("Correspondance", "Style3", 2);
        file.UpdateFile();
    }
    ChargerOptionsZVE();
    // The section was erased and given only det again, so the position comes from the defaults
    // while Detection is the 700 of the file.
    EXPECT_EQ(Option().PosToolSel, QPoint(500, 200));
    EXPECT_EQ(Option().Detection, 700);
    // Name3 and Style3 of the file are the entry at index 2.
    EXPECT_EQ(Option().CorresLigne[2], (TCorresLigne{"TIRETS", TStyloStyle::pPoint2}));
    Option().DernierFichierXLSOuvert = "/macros/essai.xlsx";
    EnregistrerOptionsZVE();
    ChargerOptionsZVE();
    EXPECT_EQ(Option().DernierFichierXLSOuvert, "/macros/essai.xlsx");
}

TEST(BravikOptions, LineTypesMatchExactlyAndTheFirstEntryWins)
{
    TOption options;
    // AXES is now listed twice: by default at index 1, and here at index 5 with another style. The
    // search stops at index 1.
    options.CorresLigne[5] = {"AXES", TStyloStyle::pPoint3};
    EXPECT_EQ(StyleLigneCorrespondant(options, "AXES"), TStyloStyle::pDashDot);
    EXPECT_EQ(StyleLigneCorrespondant(options, "axes"), std::nullopt);
    // Unused entries have an empty name, so an empty line type must not be matched with one of
    // them.
    EXPECT_EQ(StyleLigneCorrespondant(options, ""), std::nullopt);
    EXPECT_EQ(StyleLigneCorrespondant(options, "CONTINU"), TStyloStyle::pSolid);
}

TEST(BravikOptionsDialog, OkStoresWhatWasEditedAndCancelNothing)
{
    TOption options;
    {
        TDlgOptionZVE dialog(nullptr, options);
        test::Ui ui(dialog);
        // The dialog shows Detection divided by 100, so a 4 typed here is stored as 400. Ticking
        // CB1 also ticks CB3 and enables the boxes that depend on it; unticking it clears CB3 and
        // disables them again.
        ui.type("SNDet", "4").check("CB1").check("CBM1");
        EXPECT_TRUE(ui.isChecked("CB3"));
        EXPECT_TRUE(ui.isEnabled("CBTri"));
        ui.check("CB1", false);
        EXPECT_FALSE(ui.isChecked("CB3"));
        EXPECT_FALSE(ui.isEnabled("CBTri"));
        EXPECT_FALSE(ui.isEnabled("CB2"));
        ui.check("CB1").type("SNDet", "4").click("RBVisibles").gallery("bravik_options");
        EXPECT_TRUE(ui.ok());
    }
    EXPECT_EQ(options.Detection, 400);
    EXPECT_TRUE(options.ListeTexte.Generer);
    EXPECT_TRUE(options.ListeTexte.OuvrirXLSX);
    EXPECT_TRUE(options.Macro.Macro_Transformer_Liaison_XLS);
    EXPECT_FALSE(options.Utiliser_TousLesCalques);

    // A copy from before the second dialog, which must leave the options equal to it.
    const TOption before = options;
    TDlgOptionZVE dialog(nullptr, options);
    test::Ui ui(dialog);
    ui.type("SNDet", "9").type("EdStyle1", "AUTRE");
    ui.cancel();
    EXPECT_EQ(options.Detection, before.Detection);
    EXPECT_EQ(options.CorresLigne, before.CorresLigne);
}

TEST(BravikOptionsDialog, DefaultRestoresTheCorrespondencesAlone)
{
    TOption options;
    TDlgOptionZVE dialog(nullptr, options);
    test::Ui ui(dialog);
    ui.type("EdStyle1", "TRAIT").choose("CBStyle1", 3).type("EdStyle4", "MIXTE");
    ui.check("CBCorres", false).type("SNDet", "6");
    // The button resets the table of styles and the box CBCorres. The 6 typed for the detection is
    // left alone and stored on OK as 600.
    ui.click("Button1");
    EXPECT_EQ(ui.text("EdStyle1"), "CONTINU");
    EXPECT_EQ(ui.text("EdStyle2"), "AXES");
    EXPECT_EQ(ui.text("EdStyle4"), "");
    EXPECT_TRUE(ui.isChecked("CBCorres"));
    EXPECT_TRUE(ui.ok());
    EXPECT_EQ(options.CorresLigne, TOption::defaultCorrespondence());
    EXPECT_EQ(options.Detection, 600);
}

} // namespace

} // namespace quimbel::bravik
