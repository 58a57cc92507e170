/*
 * Checks how the editor's options travel between memory and an INI-style file: the defaults
 * written on a first start, a full round trip, the fallback for bad values, and the smaller set
 * that carries only the wire and cable types. Symbol palettes and the recent-file list are covered
 * at the end. The round trips write a file in the scratch folder, read it into a second TOption
 * and compare whole objects, so a field lost on the way fails the test.
 */
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/options/options_file.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel::zarvel {
namespace {

TOption optionsFrom(const QString& text)
{
    writeTextFile(test::scratchPath("a.zvopt"), text, TextEncoding::Ansi);
    TOption options;
    LireFichierOptions(test::scratchPath("a.zvopt"), options);
    return options;
}

TEST(OptionsFile, AFirstStartWritesEveryDefault)
{
    ChargerOptions();
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    EXPECT_EQ(file.ReadSections().join(u' '),
              "Couleur Old_Fichier Preference Demarrage Dlg_Wait OrdreImp Fils Fils_Imp Cable "
              "Cable_Imp PFil Police Proxy DefCable");
    const std::array<QString, 3> expected[] = {
        {"Couleur", "ncolor0", "16777215"},
        {"Couleur", "ncolor12", "15780518"},
        {"Fils", "sens_fil", "5"},
        {"Fils", "filst8", "7"},
        {"Fils_Imp", "filde30", "N"},
        {"Cable", "cablede2", "Section 1.5 à 2.5 mm²"},
        {"Preference", "composer_Aut", "<F><Sa><Px>"},
        {"Preference", "Sou_Kz", "1.1"},
        {"Police", "User", "Arial·300·0·0·0·"},
        {"DefCable", "defc_Ppd", "W"},
    };
    for (const auto& [section, key, value] : expected)
        EXPECT_EQ(file.ReadString(section, key), value);
    EXPECT_TRUE(OptionsCourantes == OptionsDefaut());
}

TEST(OptionsFile, ChangesComeBackAndUnknownKeysSurvive)
{
    const QString path = test::scratchPath("a.zvopt");
    TCAOIniFile(path).WriteString("Preference", "futur", "oui");
    TOption changed = OptionsDefaut();
    changed.Couleur[ColorRole::grid] = clSilver;
    changed.Afficher.Grille.Coef = 0.7;
    changed.Edition.NiveauGris = TNiveauGris::ngNG;
    changed.Cable.CaracImp[29].StyleL = TStyloStyle::pDot;
    changed.Police_User = {"Tahoma", 250, 0, clRed, fsBold};
    std::ranges::reverse(changed.Impression.Ordre);
    AjouterFichierRecent(changed.ListDernierFichier, "/plans/Ωmega.kvs");
    EcrireFichierOptions(path, changed);

    TOption read;
    LireFichierOptions(path, read);
    EXPECT_TRUE(read == changed);
    // Going through the file also sets the process-wide default font, which must now be the user's
    // Tahoma 250.
    EXPECT_EQ(PoliceParDefaut(), changed.Police_User);
    EXPECT_EQ(TCAOIniFile(path).ReadString("Preference", "futur"), "oui");
}

TEST(OptionsFile, WhatIsMissingOrOutOfRangeTakesItsDefault)
{
    // Only regle=1 is taken over. The other entries leave the defaults in place: Sou_Kz=0 gives
    // 1.1 again, and a font whose size is the letter x gives the default font.
    TOption expected = OptionsDefaut();
    expected.Regle = true;
    EXPECT_TRUE(optionsFrom("[Preference]\nregle=1\nVerifPas=0\ncomposer_indexS=5\nedition2=3\n"
                            "Sou_Kz=0\n[Demarrage]\ndem1=9\ndem2=-1\n[OrdreImp]\nImp_ordre0=1\n"
                            "[PFil]\nNb=6\nIndex1=31\n[Fils]\nfilst1=8\n[Police]\nUser=Arial·x·") ==
                expected);
}

TEST(OptionsFile, ATypeSetTouchesOnlyTheTypes)
{
    const QString path = test::scratchPath("a.kvc");
    TOption source = OptionsDefaut();
    source.Fil.CaracEcran[0].Designation = "48V";
    source.Fil.Suite = false;
    EcrireFichierOptions(path, source);
    source.Cable.CaracEcran[3].Width = 77;
    writeWireTypeSet(path, source);

    TOption read = OptionsDefaut();
    readWireTypeSet(path, read);
    // readWireTypeSet leaves Suite as the target had it, true by default, while the name 48V and
    // the width 77 come across.
    source.Fil.Suite = true;
    EXPECT_TRUE(read == source);
}

TEST(Palettes, ComeFromTheExtensionFolderOrAreBuiltIn)
{
    OptionDossier.ZV_RepExt = test::scratchPath() + u'/';
    const QString path = test::scratchPath("mienne.kvp");
    writeFileAtomically(path, "[Palette_Symbole_KV]\nabr1=KM\ndossier1=9\n");
    TOption options;
    options.Palette1.UseDefaut = options.Palette2.UseDefaut = false;

    ScriptedMessages messages;
    messages.expect("DOIT être");
    // This path lies outside ZV_RepExt, so the choice is refused with a message, and loadPalettes
    // then gives Palette2 the built-in buttons.
    EXPECT_FALSE(choosePaletteFile(options.Palette2, "/ailleurs/mienne.kvp"));
    EXPECT_TRUE(choosePaletteFile(options.Palette1, path));
    loadPalettes(options);
    // Absent texts become [Non défini] and the out-of-range dossier1=9 becomes 1. A button that
    // the file does not list shows ? as its abbreviation.
    EXPECT_EQ(options.Palette1.Btn[0], (TOptionBtn{"KM", "[Non défini]", "[Non défini]", 1}));
    EXPECT_EQ(options.Palette1.Btn[14].Abr, "?");
    EXPECT_EQ(options.Palette2.Btn[0].Fichier, "Bobines\\bobine tempo travail");

    EcrirePaletteSymbole(options.Palette3.Btn, path);
    EXPECT_EQ(LirePaletteSymbole(path), options.Palette3.Btn);
}

TEST(RecentFiles, KeepTheLastTwentyWithoutRepeats)
{
    TListDernierFichier recent;
    // Paths that differ only in case count as one: A replaces a and goes to the front, which gives
    // A, c, b.
    for (const char* path : {"a", "b", "c", "A"})
        AjouterFichierRecent(recent, path);
    EXPECT_EQ(RemplirListeFichiers(recent).join(""), "Acb");
    // Eighteen more would make 21 entries, one over the limit of 20, so the oldest, b, drops out
    // and the list ends in 0, A, c.
    for (int i = 0; i < 18; ++i)
        AjouterFichierRecent(recent, QString::number(i));
    EXPECT_EQ(RemplirListeFichiers(recent).last(3).join(""), "0Ac");
}

} // namespace
} // namespace quimbel::zarvel
