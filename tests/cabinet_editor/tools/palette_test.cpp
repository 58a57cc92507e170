/*
 * Tests how a palette button finds its symbol file and what clicking it places. The library folder
 * is pointed at the scratch folder first, since the button's path is derived from it. One test
 * writes a symbol there and places it on a half-scale folio; the other checks the folder used for
 * several folder numbers.
 */
#include "core/editor/palettes/palette_button.h"
#include "core/foundation/settings/folder_options.h"
#include "core/model/symbol/symbol_file.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QDir>
#include <QFileInfo>

namespace quimbel::mokran {

using Palette = MokranTest;

TEST_F(Palette, APalettesSymbolIsPlacedAtTheFoliosScale)
{
    OptionDossier.ZV_RepSym1 = test::scratchPath("sym_essai/");
    TArmoire halved;
    halved.ListFo.push_back(TFolioMK()).Echelle.Facteur = 0.5;
    open(std::move(halved));
    auto* button = frame().findChild<PaletteButton*>("dxBB301");
    ASSERT_NE(button, nullptr);
    button->setEntry({.Abr = "Q", .Fichier = "Divers\\disjoncteur", .Dossier = 1});
    // Stops the test before it creates folders or writes a file anywhere outside the scratch
    // folder.
    ASSERT_TRUE(button->path().startsWith(test::scratchPath())) << button->path().toStdString();
    // The symbol's subfolder may not exist yet, and it must be there before the file is written.
    QDir().mkpath(QFileInfo(button->path()).path());
    TSymbole device = sampleDevice("", {}, {0, samplePinSpan});
    device.Divers.Designator = "Q";
    writeSymbolFile(device, button->path());

    button->click();
    EXPECT_EQ(window().tool().mode(), TMode::mSymboleNew);
    click({6000, 6000});
    ASSERT_EQ(cabinet().ListS.size(), 1);
    const TListBro& pins = cabinet().ListS[0].LBr;
    // The pins are one span apart in the file and half that on a folio at 0.5.
    EXPECT_EQ(pins[1].Pos - pins[0].Pos, (TPoint{0, samplePinSpan / 2}));
    // The file carries just the designator Q; the number is given on placing.
    EXPECT_EQ(cabinet().ListS[0].Nom(), "Q1");
    EXPECT_EQ(window().history().undoCount(), 1);
}

TEST_F(Palette, ABuiltInButtonLooksInTheFirstLibraryFolder)
{
    OptionDossier.ZV_RepSym1 = test::scratchPath("sym_essai/");
    auto* button = frame().findChild<PaletteButton*>("dxBB301");
    ASSERT_NE(button, nullptr);
    // None of these numbers is the 1 used above, yet all must lead to the first library folder,
    // even 5 and -1.
    for (const int folder : {0, 5, -1}) {
        button->setEntry({.Abr = "Alim", .Fichier = "Legrand\\046622", .Dossier = folder});
        EXPECT_TRUE(QFileInfo(button->path()).isAbsolute()) << button->path().toStdString();
        EXPECT_TRUE(button->path().startsWith(test::scratchPath("sym_essai/")))
            << folder << ": " << button->path().toStdString();
    }
}

} // namespace quimbel::mokran
