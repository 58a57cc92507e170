/*
 * Checks the text form of a terminal strip: the current block, read and written back without a
 * change, and an older block that is converted on reading. The expected values are small distinct
 * numbers, so a field read from the wrong place shows at once. Damaged copies of the current block
 * must end in a FormatError.
 */
#include "core/model/terminal_strip/old_strip.h"
#include "support/foundation/test_environment.h"
#include "support/model/block_text.h"
#include "support/model/sample_strips.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

const QString currentStrip = R"(¤#BorAutre¤
600·800·X1··2·6·Arial·400·0·0·0·-1·0·0··0··0·
2·100·1000·1·3·0·0·1·2·1·37·0·0·0·0·
1200·400·2000·800·1·0·
255·30·0·0·1·16777215·
Arial·300·90·0·0·6·500·1400·0·
0·20·0·0·1·16777215·
10·12·3000·1·4·0·0·
35·Arial·200·0·0·2·2·0·
0·0·0·0·
¤#BorLBorne¤
7·1·Arial·300·90·0·0·6·0·Arial·200·0·0·2·2·2·1·35·0·
7.1·1·2·3-B·3·4·5·6·7·8·9·X1:7.1·KM1·0·7.2·0·0··0·0·0·0·0·0·0···0··0·0··0·0·0·0·0·0·0···0·old·0·0··0·0·0·0·0·0·0···0·
¤#FIN¤
)";

const QString oldSwissStrip = R"(¤#BorAutre¤
600·800·X4··1·6·Arial·400·0·0·0·-1·0·0·
1·1·100·1000·x·1·1·x·0·
1000·300·1800·600·1·
0·30·0·0·1·0·
Arial·250·0·0·0·500·1400·0·0·
0·20·0·0·1·0·
1·8·3000·
¤#BorBorne¤
10·20·1·.terre·1·0·Arial·250·0·0·0·-1·0·
10·40·2·.terre·1·0·Arial·250·0·0·0·-1·6·9·KM1·
10·60·3··1·0·Arial·250·0·0·0·-1·0·
¤#BorBorneNum¤
3·Arial·150·0·0·0·
unused·
30·20·1-A··1·0·Arial·180·0·0·0·-1·0·
30·40·1-B··1·0·Arial·180·0·0·0·-1·0·
¤#BorLiaison¤
0·20·90·20·1·0·
¤#FIN¤
)";

TEST(StripFile, ReadsItsBlockAndWritesItBack)
{
    const auto strip = test::readBlock<TBornier>(currentStrip);
    EXPECT_EQ(strip.OrientHV, TOrientationHV::Verti);
    EXPECT_TRUE(strip.IsVisVisible() && strip.IsFractionnerMaxBorne());
    EXPECT_EQ(strip.Option.BorneFin, (TBorneFinBornier{2, 1, TDessinBorne::dbCouleurOrange}));
    EXPECT_EQ(strip.TexteDimBorne(), "h1=500, v1=1400, ");
    const TBorne& terminal = strip.LBorne[0];
    EXPECT_EQ(terminal.NbEtage(), 2);
    EXPECT_TRUE(terminal.IsEtageReserve(2));
    // The level line gives these fields in order: name 7.1 at (1, 2), position 3-B at (3, 4), the
    // ends (5, 6) and (7, 8), drawing 9, then the symbol and the far end.
    EXPECT_EQ(terminal.Etage[1], (TEtageBorne{{"7.1", {1, 2}},
                                              {"3-B", {3, 4}},
                                              {5, 6},
                                              {7, 8},
                                              TDessinBorne::dbFusible,
                                              {"X1:7.1", "KM1"}}));
    EXPECT_EQ(test::writtenBlock(strip), currentStrip);

    // A generated strip also carries its drawings, which the block above does not have, so they
    // must survive the round trip too.
    const TBornier drawn = test::generated(strip);
    EXPECT_EQ(test::readBlock<TBornier>(test::writtenBlock(drawn)), drawn);
}

TEST(StripFile, RefusesAHalfTerminalAndAnUnknownDrawing)
{
    // The cut falls before the level line and leaves a terminal with its first line alone.
    const QString half = currentStrip.left(currentStrip.indexOf("7.1·1·"));
    EXPECT_THROW(test::readBlock<TBornier>(half), FormatError);
    // Number 37 is read above as a drawing; 38 is refused rather than kept as an unknown one.
    EXPECT_THROW(test::readBlock<TBornier>(QString(currentStrip).replace("·9·X1", "·38·X1")),
                 FormatError);
}

TEST(StripFile, ConvertsAnOldStrip)
{
    const TStringListFile file(oldSwissStrip);
    const TBornier strip = CopierDepuisAncienBornier(file.root());
    EXPECT_EQ(strip.TexteInfo(), "X4, Borne: 3");
    EXPECT_EQ(strip.Origine, (TPoint{100, 1000}));
    EXPECT_EQ(strip.Option, (TOptionBornier{.Flag = fbVisVisible,
                                            .Pays = TPaysBornier::pbFROldSU,
                                            .FormeDst = TDessinSansTexte::dst_rect,
                                            .BorneFin = {}}));
    // The limit 8 and the 3000 come from the record "1·8·3000·".
    EXPECT_EQ(strip.Dim.Fractionner, (TDimBornier::Splitting{mfBloc | mfMaxBorne, 8, 3000}));

    // One terminal is gathered from three sections: number and place from the first, position 1-A
    // from the second, both ends from the link section.
    EXPECT_EQ(
        strip.LBorne[0].Etage[1],
        (TEtageBorne{
            {"1", {10, 20}}, {"1-A", {30, 20}}, {0, 20}, {90, 20}, TDessinBorne::dbTerre0, {}}));
    EXPECT_EQ(strip.LBorne[0].Numero.Align, alignRight);
    // This one names .terre but also gives drawing 9, and the number wins. It has no link record,
    // so both ends stay at zero.
    EXPECT_EQ(
        strip.LBorne[1].Etage[1],
        (TEtageBorne{
            {"2", {10, 40}}, {"1-B", {30, 40}}, {}, {}, TDessinBorne::dbFusible, {"", "KM1"}}));
    EXPECT_FALSE(strip.LBorne[1].Numero.Visible);
    // There are two positions for three terminals. The third gets a hidden one with the height 150
    // of the section's first record.
    EXPECT_FALSE(strip.LBorne[2].Position.Visible);
    EXPECT_EQ(strip.LBorne[2].Position.Police.Haut, 150);
}

} // namespace
} // namespace quimbel
