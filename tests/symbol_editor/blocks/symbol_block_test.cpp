/*
 * Checks blocks, the parts cut out of a symbol, without any editor window: what a rectangle takes,
 * how a block is removed, moved, added and centred, and how its file is written and read back. The
 * same blocks are then measured as pictures, and the preview beside a file chooser is fitted and
 * painted. Coordinates are in hundredths of a millimetre. Files are made in scratch paths, except
 * the shipped example, which is read where it is installed.
 */
#include "core/foundation/desktop/shipped_data.h"
#include "core/foundation/files/text_file.h"
#include "core/foundation/settings/folder_options.h"
#include "core/widgets/dialog/file_preview.h"
#include "support/foundation/test_environment.h"
#include "symbol_editor/blocks/file_previews.h"
#include "symbol_editor/blocks/part_picture.h"
#include "symbol_editor/blocks/symbol_block.h"
#include "symbol_editor/options/options.h"

#include <QFile>
#include <QFileDialog>
#include <QImage>

#include <gtest/gtest.h>

namespace quimbel::plenor {

namespace {

// Makes a symbol for rectangles of about 0 to 150: an outline wholly inside, one that leaves it at
// x = 900, and a pin whose position, name and number share one point, so that it is inside as a
// whole.
TSymbole drawing()
{
    TSymbole symbol;
    symbol.LCo.emplace_back(TPoint{0, 0}, TPoint{100, 100});
    symbol.LCo.emplace_back(TPoint{0, 0}, TPoint{900, 0}); // One end outside.
    TBroche pin;
    pin.Pos = pin.PosNom = pin.PosNum = {50, 50};
    symbol.LBr.push_back(pin);
    return symbol;
}

} // namespace

TEST(SymbolBlock, TakesWhatLiesInsideWithItsMiddleOnTheSnapTowardZero)
{
    const TBlock block = TBlock::Creer(drawing(), {0, 0}, {150, 150}, 100, {});
    EXPECT_EQ(block.PMilieu, (TPoint{0, 0})); // (75, 75) goes to the step below.
    // An outline needs both ends inside, so the one reaching 900 is left behind.
    EXPECT_EQ(block.Objets.LCo.size(), 1u);
    EXPECT_EQ(block.Objets.LBr.size(), 1u);
    EXPECT_TRUE(block.Valide);

    const TBlock negative = TBlock::Creer(drawing(), {-150, -150}, {-50, 350}, 100, {});
    // The middle is ((-150 - 50) / 2, (-150 + 350) / 2) = (-100, 100), already on the step of 100,
    // so it stays as it is.
    EXPECT_EQ(negative.PMilieu, (TPoint{-100, 100}));

    TDetection noPins;
    noPins.Broche_Dessin = false;
    EXPECT_TRUE(TBlock::Creer(drawing(), {0, 0}, {150, 150}, 100, noPins).Objets.LBr.empty());
    // A rectangle that catches nothing gives a block that is not valid, which callers can test
    // before using it.
    EXPECT_FALSE(TBlock::Creer(drawing(), {5000, 5000}, {6000, 6000}, 100, {}).Valide);
}

TEST(SymbolBlock, IsRemovedFromItsSymbolAndAddedAgainAsCopies)
{
    TSymbole symbol = drawing();
    TBlock block = TBlock::Creer(symbol, {0, 0}, {150, 150}, 100, {});
    block.Supprimer(symbol);
    // Only what the block took goes; the long outline stays.
    EXPECT_EQ(symbol.LCo.size(), 1u);
    EXPECT_EQ(symbol.LCo[0].A2, (TPoint{900, 0}));
    EXPECT_TRUE(symbol.LBr.empty());
    block.Deplacer({1000, 0});
    // Adding copies the objects and leaves the block as it was, so it can be added twice: 1 + 2
    // outlines and 2 pins. The pin's x is 50 + 1000 = 1050.
    block.Ajouter(symbol);
    block.Ajouter(symbol);
    EXPECT_EQ(symbol.LCo.size(), 3u);
    EXPECT_EQ(symbol.LBr.size(), 2u);
    EXPECT_EQ(symbol.LBr[0].Pos, (TPoint{1050, 50}));
}

TEST(SymbolBlock, CentresItsExtentInABox)
{
    TBlock block;
    block.Objets.LCo.emplace_back(TPoint{200, 100}, TPoint{400, 200});
    block.PMilieu = {300, 150};
    // The extent runs from (200, 100) to (400, 200), so its centre is (300, 150). The box's centre
    // is (500, 300), and the block's point moves by the same (200, 150) as the drawing.
    block.Centrer({0, 0, 1000, 600});
    EXPECT_EQ(block.PMilieu, (TPoint{500, 300}));
}

TEST(SymbolBlock, AFileReopensEqualAndAnEmptyOneHoldsOnlyItsFrame)
{
    const QString path = test::scratchPath("bloc.pnbl");
    const TBlock block = TBlock::Creer(drawing(), {0, 0}, {150, 150}, 100, {});
    block.EcrireFichier(path);
    const TBlock read = readBlockFile(path);
    EXPECT_EQ(read.Objets, block.Objets);
    EXPECT_EQ(read.PMilieu, block.PMilieu);

    // Written over the first file, so nothing of the longer text may remain.
    TBlock().EcrireFichier(path);
    const QStringList lines = readTextFile(path).split('\n', Qt::SkipEmptyParts);
    // Guards the indexing from the end below: the first line and the last three must be different
    // lines.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.front().trimmed(), "<< Symbole [Bloc] >>");
    EXPECT_EQ(lines[lines.size() - 3].trimmed(), QString::fromUtf8("¤#PMilieu¤"));
    EXPECT_EQ(lines[lines.size() - 2].trimmed(), QString::fromUtf8("0·0·"));
    EXPECT_EQ(lines.back().trimmed(), QString::fromUtf8("¤#FIN¤"));
}

TEST(SymbolBlock, AFileWithoutItsPointReadsAtZero)
{
    const QString path = test::scratchPath("sans_point.pnbl");
    // In the text written below, the literals are split after \xb7 because a hex escape swallows
    // every hex digit that follows it; joined to the next 0 it would no longer be one byte.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Without a byte-order mark the file is read as CP1252.
    file.write("<< Symbole [Bloc] >>\n\xa4#Contour\xa4\n"
               "0\xb7"
               "0\xb7"
               "100\xb7"
               "0\xb7"
               "20\xb7"
               "0\xb7"
               "0\xb7\n"
               "\xa4#FIN\xa4\n");
    // Closing writes out what is still buffered, before the file is read by its path.
    file.close();
    const TBlock read = readBlockFile(path);
    EXPECT_EQ(read.PMilieu, (TPoint{0, 0}));
    ASSERT_EQ(read.Objets.LCo.size(), 1u);
    EXPECT_EQ(read.Objets.LCo[0].A2, (TPoint{100, 0}));
}

TEST(PartPicture, IsATenthOfAMillimetrePerPixelWithinItsLimit)
{
    TBlock part;
    part.Objets.LCo.emplace_back(TPoint{1000, 1000}, TPoint{3000, 2000});
    // 2000 by 1000 units at ten units a pixel.
    EXPECT_EQ(partImage(part, OptionSymboleDefaut()).size(), QSize(200, 100));

    // Uncapped, this outline would make the picture a million pixels wide.
    part.Objets.LCo.emplace_back(TPoint{0, 0}, TPoint{10'000'000, 10});
    const QImage capped = partImage(part, OptionSymboleDefaut());
    EXPECT_LE(std::max(capped.width(), capped.height()), largestSide);
}

TEST(FilePreview, FitsTheDrawingInTheBoxAsTheFormulaSays)
{
    // a = 15, b = 30: the zoom is 0.9 × 15 = 13.5 %, 270 pixels across in 300.
    const PreviewFit fit = fitPreview({0, 0, 2000, 1000}, QRect(10, 20, 300, 300));
    EXPECT_DOUBLE_EQ(fit.scale, 0.135);
    EXPECT_EQ(fit.origin.x(), 10 + 15);
    // The drawing is 1000 × 0.135 = 135 high, which leaves 82.5 above it. nearbyint takes a half
    // to the even number, so the origin is 20 + 82 = 102; rounding halves up would give 103.
    EXPECT_EQ(fit.origin.y(), 20 + std::nearbyint((300 - 135) / 2.0));
}

TEST(FilePreview, TheChooserOfAnSvgImageDrawsTheFileThatItPoints)
{
    registerSymbolPreviews();
    const QString path = test::scratchPath("carre.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
               R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
    file.close();

    QFileDialog chooser;
    addFilePreview(chooser, "Fichier graphique  SVG (*.svg)");
    auto* preview = chooser.findChild<QWidget*>("Apercu");
    ASSERT_NE(preview, nullptr);
    preview->resize(200, 200);
    // Stands in for the user pointing at the file, so the chooser never has to be shown.
    emit chooser.currentChanged(path);
    const QImage picture = preview->grab().toImage();
    EXPECT_EQ(picture.pixelColor(picture.rect().center()), QColor(255, 0, 0));
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white)) << "the square keeps its shape, inside";
}

TEST(SymbolBlock, TheShippedExampleOpensFromTheBlockFolderOfAFirstStart)
{
    TOptionDossier folders;
    InitialiserOptionDossier(folders, TSoft::PN_ZV);
    EXPECT_TRUE(folders.PN_RepBlo.endsWith("/pn-bloc/"));
    const TBlock example = readBlockFile(shippedDocumentsFolder() + "pn-bloc/Contact NO.pnbl");
    EXPECT_EQ(example.Objets.LBr.size(), 2u);
    EXPECT_EQ(example.Objets.LCo.size(), 3u);
    EXPECT_EQ(example.Objets.LBr[1].Num, "14");
}

} // namespace quimbel::plenor
