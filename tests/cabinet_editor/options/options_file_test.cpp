/*
 * Checks how the cabinet editor's options are written to and read from their files, including
 * missing, refused and repeated values, palettes and the defaults. Most tests follow one path: put
 * text or changed options into a scratch file, read it into a fresh TOption, and compare that with
 * OptionsDefaut() plus the differences expected. The last test needs no file and checks that the
 * preview context takes its scale and colours from the options given to it.
 */
#include "cabinet_editor/options/options_file.h"
#include "cabinet_editor/options/preview_painting.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/program/startup.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/fonts.h"
#include "core/render/cabinet/cabinet_inks.h"
#include "support/foundation/test_environment.h"

#include <QFile>

#include <gmock/gmock.h>

namespace quimbel::mokran {
namespace {

class OptionsFile : public testing::Test {
protected:
    // Removing the options file gives each test the state of a first start; otherwise keys saved
    // by another test would be loaded.
    OptionsFile()
    {
        startProgram(TSoft::MK);
        QFile::remove(CheminFichierIni(SettingsFile::Options));
    }

    // Reads the text into a newly made TOption, so whatever the text doesn't mention must come
    // from the reader itself.
    static TOption optionsFrom(const QString& text)
    {
        writeTextFile(test::scratchPath("a.mkopt"), text, TextEncoding::Ansi);
        TOption options;
        LireOptionsMK(test::scratchPath("a.mkopt"), options);
        return options;
    }
};

TEST_F(OptionsFile, AFirstStartWritesEveryKeyInTheOrderOfTheFile)
{
    ChargerOptionsMK();
    const TCAOIniFile file(CheminFichierIni(SettingsFile::Options));
    // The names are joined into one string so that a single comparison covers presence, spelling
    // and order.
    EXPECT_EQ(file.ReadSections().join(u' '),
              "Couleur Old_Fichier Preference Demarrage Dlg_Wait OrdreImp Police Proxy Cotation");
    EXPECT_EQ(
        file.ReadSection("Preference").join(u' '),
        "popup conf_delete hint regle exp_wmf exp_emf exp_Sup exp_SymSup exp_cad juxtaposition "
        "detect_symbole modif_plac modif_un BorneDouble SymZr SymDo SymDv toolF toolC toolE toolL "
        "useZVB IF148 bloc_inc bloc_uni BtnSurg RgZr RevLe mkli1 mkli2 mkli3 mkli4 mkli5 mkli6 "
        "carre_broche marge grilleAP grilleLI grilleZo grilleCo grilleFo axera hintSy hintLi "
        "iconeFR ahtf1 ahtf2 ahtf3 ahtf4 bak_min bak_nom bak_nba bak_auto bak_sauto bak_creer "
        "bak_userep bak_jour dem3 methv methbmp methjpg methpng methpngtr methsvg bloc_num refC2 "
        "Sou_ZoP Sou_ZoF Sou_Av Sou_Ro Sou_Re Sou_MoD Sou_DCm Sou_Aw Sou_Aa Sou_Kz edition1 "
        "edition1a edition2 edition3 edition4 exp_CAP composer_nom composer_Nbi composer_Nbv "
        "composer_index composer_indexS composer_Inv composer_Aut editeur pal1_def pal1_kvp "
        "pal2_def pal2_kvp pal3_def pal3_kvp mkli7 accro1 accro2 mkopt");
    EXPECT_EQ(file.ReadSection("Demarrage").join(u' '),
              "dem_osdf dem_ferc aamdi dem1 dem2 dem_ext dem_acrF");
    EXPECT_EQ(file.ReadSection("Cotation").join(u' '), "Arr") << "the gaps have their own dialog";
    EXPECT_EQ(file.ReadSection("OrdreImp").size(), cabinetPrintKinds);

    const std::array<QString, 3> expected[] = {
        {"Couleur", "ncolor0", "12632256"},
        {"Couleur", "ncolor12", "15780518"},
        {"Preference", "bak_min", "5"},
        {"OrdreImp", "Imp_ordre26", "26"},
        {"Demarrage", "dem1", "3"},
        {"Demarrage", "dem2", "1"},
        {"Preference", "dem3", "1"},
        {"Preference", "conf_delete", "0"},
        {"Preference", "accro1", "5"},
        {"Preference", "accro2", "1"},
        {"Preference", "Sou_Kz", "1.1"},
        {"Preference", "composer_Aut", "<F><Sa><Px>"},
        {"Police", "User", "Arial·300·0·0·0·"},
    };
    // The values are compared as stored text, before any conversion, so a change in how a number,
    // flag or font is written shows up here.
    for (const auto& [section, key, value] : expected)
        EXPECT_EQ(file.ReadString(section, key), value) << key.toStdString();
    EXPECT_TRUE(OptionsCourantes == OptionsDefaut());
}

TEST_F(OptionsFile, WhatAFileLeavesOutTakesItsDefault)
{
    // The colour is a plain decimal number with red in the low byte, so 255 reads as clRed. The
    // 999 falls outside the range of bak_min, so it is dropped for the default and not cut down to
    // a limit.
    const TOption read = optionsFrom("[Couleur]\nncolor0=255\n[Preference]\nbak_min=999\n");
    TOption expected = OptionsDefaut();
    expected.Couleur[CabinetInk::background] = clRed;
    EXPECT_TRUE(read == expected) << "a value out of range is refused too";
    EXPECT_EQ(read.Police_User, PoliceParDefaut());
}

TEST_F(OptionsFile, ChangesComeBackWholeAndTheGapsOnlyThroughTheirOwnKeys)
{
    TOption changed = OptionsDefaut();
    // A path of 201 characters, 200 of them outside Latin-1, which must come back neither
    // shortened nor altered.
    changed.ListeDernierDossier[0] = QString(200, u'Ω') + '/';
    changed.AGPerso = {7.5, 2};
    changed.Mkli.Transfert = {true, "/modèles/armoire.mkmo"};
    changed.Afficher.Rail_Axe = false;
    changed.Symbole.DeplacerVite = false;
    // Ranks 0 and 26 are swapped, so each kind still appears once and the reader has no duplicate
    // to repair.
    changed.Impression.Ordre[0] = 26;
    changed.Impression.Ordre[26] = 0;
    changed.Cotation = {300, 400, true};
    const QString path = test::scratchPath("b.mkopt");
    EcrireOptionsMK(path, changed);

    TOption read;
    LireOptionsMK(path, read);
    TOption expected = changed;
    // EcrireOptionsMK leaves the two gaps out of the file, so reading yields their defaults; the
    // third value of Cotation does come back.
    expected.Cotation.Espace1 = OptionsDefaut().Cotation.Espace1;
    expected.Cotation.Espace2 = OptionsDefaut().Cotation.Espace2;
    EXPECT_TRUE(read == expected);

    // The gap keys are added to the file that already holds the other options, then read through
    // the same object into the options read before.
    TCAOIniFile file(path);
    EcrireCotationMK(file, changed);
    LireCotationMK(file, read);
    EXPECT_EQ(read.Cotation, changed.Cotation);
}

TEST_F(OptionsFile, AnOrderThatRanksAKindTwiceKeepsItOnceAndPutsTheMissingOneLast)
{
    // The default order starts 0, 1, 2. Setting the first rank to 1 gives 1, 1, 2 and so on; the
    // second 1 is dropped, the rest move up, and the missing 0 goes to the end.
    const TOption read = optionsFrom("[OrdreImp]\nImp_ordre0=1\n");
    EXPECT_EQ(read.Impression.Ordre[0], 1);
    EXPECT_EQ(read.Impression.Ordre[1], 2);
    EXPECT_EQ(read.Impression.Ordre[cabinetPrintKinds - 1], 0);
}

TEST_F(OptionsFile, ACabinetPaletteFileIsReadUnderItsOwnSection)
{
    // The keys count from 1 and the array from 0: abr1 fills buttons[0]. Its other fields and the
    // buttons not named take placeholders, and the folder falls back to 1.
    writeTextFile(test::scratchPath("p.kvp"), u"[Palette_Symbole_MK]\nabr1=K1\n",
                  TextEncoding::Ansi);
    const T15OptionBtn buttons = LirePaletteSymbole(test::scratchPath("p.kvp"));
    EXPECT_EQ(buttons[0].Abr, "K1");
    EXPECT_EQ(buttons[0].Hint, "[Non défini]");
    EXPECT_EQ(buttons[0].Fichier, "[Non défini]");
    EXPECT_EQ(buttons[0].Dossier, 1);
    EXPECT_EQ(buttons[1].Abr, "?");

    T15OptionBtn relays = OptionsDefaut().Palette3.Btn;
    // Folder 3 survives the round trip, while the 0 of an untouched button comes back as 1, so a
    // palette read from a file can differ from the built-in one.
    relays[2].Dossier = 3;
    EcrirePaletteSymbole(relays, test::scratchPath("q.kvp"));
    const T15OptionBtn read = LirePaletteSymbole(test::scratchPath("q.kvp"));
    EXPECT_EQ(read[2], relays[2]);
    EXPECT_EQ(read[0].Dossier, 1)
        << "a built-in button names no folder, which the file cannot keep";
}

TEST_F(OptionsFile, TheBuiltInPalettesHoldTheMakersProducts)
{
    const TOption& defaults = OptionsDefaut();
    // The doubled backslash is one separator in the path. Written singly, \046 would be an octal
    // escape and the digits would be lost.
    EXPECT_EQ(defaults.Palette1.Btn[5].Fichier, "Legrand - alimentations triphasées 24v=\\046653");
    EXPECT_EQ(defaults.Palette1.Btn[14].Fichier, "Legrand - borne\\037182_ew_front");
    EXPECT_EQ(defaults.Palette2.Btn[13].Abr, "Disj 006645");
    EXPECT_EQ(defaults.Palette3.Btn[14].Hint, "Relais thermique Schneider LR2K");
    EXPECT_EQ(defaults.Palette3.Btn[0].Dossier, 0);
}

TEST_F(OptionsFile, InitialisingKeepsThePaletteFoldersAndTheNamingCounts)
{
    // Three values are moved off their defaults: the backup minutes must return to 5, while the
    // palette folder and the digit count must outlast the reset.
    TOption options = OptionsDefaut();
    options.Palette2.Btn[3].Dossier = 4;
    options.CNom.NbChiffreFolio = 3;
    options.Bak.Minute = 30;
    InitialiserOptionsDefautMK(options);
    EXPECT_EQ(options.Bak.Minute, 5);
    EXPECT_EQ(options.Palette2.Btn[3].Dossier, 4);
    EXPECT_EQ(options.CNom.NbChiffreFolio, 3);
}

TEST(PreviewPainting, AtZoom50ATenMillimetreLineIs500UnitsLongOnTheOptionsBackground)
{
    TOption options = OptionsDefaut();
    options.Couleur[CabinetInk::pin] = clFuchsia;
    options.Afficher.Symbole_CarreBroche = false;
    const CabinetPreviewContext context = InitialiserContexteApercuMK(50, options);
    // At zoom 50 the view halves lengths: 1000 × 50 / 100 = 500. Ten millimetres are 1000 units in
    // the cabinet's own coordinates.
    EXPECT_EQ(context.view.map(QPointF(1000, 0)).x(), 500);
    EXPECT_EQ(context.options.settings.CouleurFond, options.Couleur[CabinetInk::background]);
    EXPECT_EQ(context.options.settings.CouleurBroche, clFuchsia);
    EXPECT_FALSE(context.options.settings.CarreBroche);
}

} // namespace
} // namespace quimbel::mokran
