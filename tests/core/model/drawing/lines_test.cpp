/*
 * Reads drawing objects from their stored lines, checks the fields and compares the line written
 * back. A helper does the round trip: given one line, the same text must return; given two, the
 * second is the text expected. The second form serves for shorter lines and for values that are
 * not kept. Colours are numbers with red in the low byte, so 255 is red and 128 maroon.
 */
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/model/drawing/zone.h"
#include "support/model/stored_line.h"

#include <gtest/gtest.h>

namespace quimbel {

using test::readAndRewrite;

TEST(DrawingLines, ZonesOfBothVersionsLoad)
{
    const auto zone = readAndRewrite<TZoneDessin>("255·0·2·2·35·0·0·10·100·20·0·1·128·0·0·");
    EXPECT_EQ(zone.LPt, (TListPoint{{0, 10}, {100, 20}}));
    EXPECT_EQ(zone.Trait, (TZoneDessin::Outline{clRed, false, TStyloStyle::pPoint1, 35}));
    EXPECT_EQ(zone.Interieur, (TZoneDessin::Fill{TBrushStyle::bsHorizontal, clMaroon}));

    // The shorter form has no fill; it is written back in the longer one, with an outline width of
    // 20 and an empty fill.
    readAndRewrite<TZoneDessin>("255·1·0·1·0·7·5·6·0·", "255·1·0·1·20·0·5·6·0·0·255·0·0·");
    // A zone with no corners is valid and must survive the trip.
    readAndRewrite<TZoneDessin>("0·1·1·0·20·0·0·2·128·0·0·");
}

TEST(DrawingLines, GroupsAndCurveKindsAreNotReadBack)
{
    // The group, 3, comes back as 0.
    const auto contour = readAndRewrite<TContour>("1·2·3·4·30·2·255·3·0·", "1·2·3·4·30·2·255·0·0·");
    EXPECT_EQ(contour.A2, (TPoint{3, 4}));
    EXPECT_EQ(contour.Width, 30);

    const auto curve =
        readAndRewrite<TDessinCourbe>("4·1·1·2·3·4·5·6·7·8·1·150·2·250·30·0·255·9·0·",
                                      "4·0·1·2·3·4·5·6·7·8·1·150·2·250·30·0·255·0·0·");
    EXPECT_EQ(curve.Folio, 4);
    // The line stores both ends before the control points, while the table puts the control points
    // between the ends.
    EXPECT_EQ(curve.RemplirTab(), (TTabBezier{{{1, 2}, {5, 6}, {7, 8}, {3, 4}}}));
    EXPECT_EQ(curve.Extrem2, (TCourbeExtremite{TCourbeTypeExtremite::beFleche02, 250}));
}

TEST(DrawingLines, ArcsOfBothVersionsLoad)
{
    const auto arc = readAndRewrite<TArc>("10·20·500·30·120·25·2·255·0·0·1·128·0·0·");
    EXPECT_EQ(arc.Trait, (TArc::Outline{25, clRed, TStyloStyle::pPoint1}));
    EXPECT_EQ(arc.Interieur, (TArc::Fill{clMaroon, TArcStyle::asPlein}));
    // A negative radius is read as its size, the outline style 4 becomes 0, and the missing fill
    // is added.
    readAndRewrite<TArc>("10·20·-500·30·120·25·2·255·4·0·",
                         "10·20·500·30·120·25·2·255·0·0·0·255·0·0·");
}

TEST(DrawingLines, DrawingsKeepEveryField)
{
    const auto line = readAndRewrite<TDessinDsT>("100·200·300·400·2·5·255·20·0·0·1·16777215·0·0·");
    EXPECT_TRUE(line.IsLigne());
    EXPECT_EQ(line.Folio, 5);
    EXPECT_EQ(line.Style.ColorT, clRed);

    // The text holds a space and a letter outside ASCII, and both must come through.
    const auto dimension = readAndRewrite<TDessinDaT>(
        "0·0·900·0·5·450·-80·3·0·20·0·0·1·255·9 Ω·Arial·250·90·128·3·-1000·0·");
    EXPECT_EQ(dimension.PosT, (TPoint{450, -80}));
    EXPECT_EQ(dimension.Folio, 3);
    EXPECT_EQ(dimension.Text, "9 Ω");
    EXPECT_EQ(dimension.DAttache, -1000);
}

TEST(DrawingLines, DamageIsRefused)
{
    // The count promises two billion corners that the line does not hold, so it must be refused as
    // bad format rather than by running out of memory. The next lines have an unknown kind, a
    // letter for a number, and too few fields.
    EXPECT_THROW(fromLine<TZoneDessin>(u"0·1·1·2000000000·20·0·1·2·"), FormatError);
    EXPECT_THROW(fromLine<TDessinDsT>(u"1·2·3·4·7·0·0·20·0·0·1·0·0·0·"), FormatError);
    EXPECT_THROW(fromLine<TContour>(u"1·2·x·4·30·2·255·"), FormatError);
    EXPECT_THROW(fromLine<TCourbe>(u"0·1·2·3·4·"), FormatError);
}

} // namespace quimbel
