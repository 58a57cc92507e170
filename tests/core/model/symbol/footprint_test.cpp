/*
 * Checks footprints through their text file, through turning, mirroring and splitting of pads, and
 * through what the pads imply for side and orientation. Footprints are built in memory, changed by
 * one operation after another and compared by value, so later expectations depend on the earlier
 * steps of the same test.
 */
#include "core/foundation/files/text_file.h"
#include "core/foundation/line_format/line_writer.h"
#include "core/model/footprint/footprint.h"
#include "core/model/footprint/footprint_file.h"
#include "core/model/footprint/footprint_layout.h"
#include "core/model/footprint/footprint_pads.h"
#include "core/model/footprint/special_footprints.h"
#include "support/foundation/test_environment.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

// Both faces get the same copper, and DimTP stays at 30 by 30 whatever the copper size.
TPastille padOf(TDimPastille copper, TPoint at = {}, int number = 1)
{
    TPastille pad;
    pad.Pos = at;
    pad.Numero = number;
    pad.DimCu = pad.DimCo = copper;
    pad.DimTP = {30, 30};
    return pad;
}

TEST(Footprint, ComesBackFromItsFile)
{
    TComposant footprint;
    DefinirCommeStrap(footprint, {0, 0}, {1016, 0}, 160, 80);
    footprint.LAr.emplace_back(TPoint{500, 0}, 300, 0, 360);
    // Mirroring gives the second pad a negative X, so the line checked below also covers a sign.
    footprint.Miroir2D({}, true);
    const QString path = test::scratchPath("strap.cmp");
    writeFootprintFile(footprint, path);
    EXPECT_TRUE(readFootprintFile(path).LPa == footprint.LPa);
    EXPECT_TRUE(readFootprintFile(path).Divers == footprint.Divers);
    EXPECT_EQ(toLine(footprint.LPa[1]),
              "-1016·0·2·0·0··0·3·1·160·160·0·160·160·0·80·80·0·0·0·0·0·0·");

    // A letter where a number belongs must raise an error and not load as zero.
    writeTextFile(path, u"¤#Pastille¤\r\n1·x·\r\n", TextEncoding::Ansi);
    EXPECT_THROW(readFootprintFile(path), Error);
    EXPECT_TRUE(fromLine<TComposant::TDivers>(u"0·3·0·100·f·t·d·0····90·").TexteVisible);
}

TEST(Footprint, EccentricPadsTurnMirrorAndSplit)
{
    TPastille pad = padOf({200, 100, TForme::fExcReG});
    TPastille turned = pad;
    turned.Tourner({}, 90);
    EXPECT_TRUE((turned.DimCu == TDimPastille{100, 200, TForme::fExcReH}));
    turned.Miroir2D({}, true);
    EXPECT_EQ(turned.DimCu.Forme, TForme::fExcReH);
    turned.Miroir2D({}, false);
    EXPECT_EQ(turned.DimCu.Forme, TForme::fExcReB);

    // The pad shrinks to 40 wide, from -20 to 20. The added one is 160 wide around X 100, from 20
    // to 180, so together they keep the width of 200 without overlapping.
    const std::vector<TPastille> added = pad.ModifierExcentre();
    EXPECT_TRUE((pad.DimCu == TDimPastille{40, 100, TForme::fRect}));
    ASSERT_EQ(added.size(), 1u);
    EXPECT_TRUE((added[0].DimCu == TDimPastille{160, 100, TForme::fRect}));
    EXPECT_EQ(added[0].Pos, (TPoint{100, 0}));
    EXPECT_FALSE(added[0].DimTPValide());
}

TEST(Footprint, ItsPadsDecideItsSideAndOrientation)
{
    TComposant footprint;
    footprint.LPa = {padOf({100, 100}, {500, 0}, 1), padOf({100, 100}, {0, 0}, 2)};
    // Pad 1 lies to the right of pad 2, which makes the orientation 180.
    EXPECT_EQ(CalculerOrientationNormeIPC7351(footprint), 180);

    ModifierFace(footprint, {TFace::fCu});
    TComposant other = footprint;
    EXPECT_TRUE(Chevauche(footprint, other));
    InverserFace(other);
    EXPECT_FALSE(Chevauche(footprint, other));

    // The interval 2 to 5 reaches pad 2 and leaves pad 1 as it was, hence the mixed face.
    ModifierPastilleFace(other, TPastille(), {TSetPastille::spInt, 2, 5}, false);
    EXPECT_EQ(other.Divers.Face, TFace::fMixte);
    EXPECT_TRUE(other.LPa[0].IsCMSCo());
    // The pad at 500 misses the 254 grid, whose nearest point is 508; the one at 0 is on it.
    EXPECT_THAT(VerifAupasR(footprint, 254), testing::SizeIs(1));
}

} // namespace
} // namespace quimbel
