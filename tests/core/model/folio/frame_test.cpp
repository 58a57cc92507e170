/*
 * Checks the geometry of the folio frame and the marks drawn from it. The folio computes its frame
 * corners and cell names, and frameMarks turns them into texts and lines. Coordinates include a
 * sheet origin of 400, so an A4 portrait page runs from 400 to 21400 across and to 30100 down.
 */
#include "core/model/folio/folio.h"
#include "core/model/folio/frame_marks.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

bool hasFrameLine(const FrameMarks& marks, TPoint from, TPoint to)
{
    return std::ranges::any_of(marks.LDst, [=](const Span& l) { return l.SurLesPoints(from, to); });
}

} // namespace

TEST(Frame, FourBandsNameTheColumnsAndRowsOfAnA4)
{
    const TFolio folio("Folio 1", "01", 7, fourBands);
    // 400 for the origin, 500 for the margin and 500 for the band make 1400; on the right,
    // 21400-1000=20400.
    EXPECT_EQ(folio.PosOrigineCadreHG(), (TPoint{1400, 1400}));
    EXPECT_EQ(folio.PosOrigineCadreBD(), (TPoint{20400, 29100}));
    // Cells are 1300 wide and high and include their start but not their end: 2700=1400+1300 opens
    // column B, while 2699 is still in row 1.
    EXPECT_EQ(folio.PositionH({2700, 1400}) + folio.PositionV({2700, 2699}), "B1");

    const FrameMarks marks = frameMarks(folio);
    // Texts come as top, bottom, left, then right band: indexes 0 to 13, 14 to 27, 28 to 48 and 49
    // to 69. Only full cells are marked, as 19000/1300 gives 14 and 27700/1300 gives 21.
    ASSERT_EQ(marks.LTex.size(), 2u * (14 + 21));
    EXPECT_EQ(marks.LTex[0].Pos, (TPoint{2050, 1000}));
    EXPECT_EQ(marks.LTex[13].Text[0], "N");
    EXPECT_EQ(marks.LTex[14].Pos, (TPoint{2050, 29200}));
    EXPECT_EQ(marks.LTex[28].Pos, (TPoint{1150, 1900}));
    EXPECT_EQ(marks.LTex.back().Text[0], "21");
    EXPECT_EQ(marks.LDst.back().Folio, 7);
    EXPECT_TRUE(hasFrameLine(marks, {20900, 2700}, {20400, 2700}));
}

TEST(Frame, OtherModelsHideBands)
{
    EXPECT_TRUE(frameMarks(TFolio("", "", 0, noFrame)).LDst.empty());
    EXPECT_EQ(frameMarks(TFolio("", "", 0, outlineOnly)).LDst.size(), 4u);
    const FrameMarks marks = frameMarks(TFolio("", "", 0, twoBandsAndFooter));
    // Without a right band, the line under the top band runs on to the outer edge at 20900.
    EXPECT_TRUE(hasFrameLine(marks, {1400, 1400}, {20900, 1400}));
    EXPECT_TRUE(hasFrameLine(marks, {20900, 900}, {20900, 1400}));
    EXPECT_TRUE(hasFrameLine(marks, {900, 26100}, {20900, 26100}));
}

TEST(Frame, OnlyAPersonalFrameKeepsItsSettings)
{
    TFolio folio("", "", 0, fourBands);
    folio.ModelePerso = true;
    folio.CG.Sens = TTipeSensCadre::sDecroissant;
    folio.CG.DebuterA0 = true;
    folio.CG.Police.Angle = 90;
    folio.CalculerCadreRepere();
    // Counting upwards from the bottom edge 29100 and starting at 0, height 29000 falls in the
    // first cell.
    EXPECT_EQ(folio.PositionV({0, 29000}), "0");
    EXPECT_EQ(frameMarks(folio).LTex[28].Pos, (TPoint{1000, 28450}));

    folio.ModelePerso = false;
    folio.CalculerCadreRepere();
    // The personal settings are overridden, so rows count down from 1400 again: 27600/1300 is
    // 21.2, which is row 22.
    EXPECT_EQ(folio.PositionV({0, 29000}), "22");
}

TEST(Frame, TheTitleBlockTakesRoomUnlessItLeavesThePage)
{
    TFolio folio("", "", 0, fourBands);
    folio.LCartoucheDst.push_back({0, TDessinSansTexte::dst_rect, {1400, 27100}, {20400, 29100}});
    folio.LCartoucheDst.push_back({}).DepuisArc(TArc({3000, 28000}, 500, 0, 180));
    EXPECT_EQ(folio.HauteurUtile(), 25700);
    // The height asked about does not include the origin: 27100-(2000+400)=24700.
    EXPECT_EQ(folio.HauteurDisponible({0, 2000}), 24700);
    // One unit above the sheet's top at 400, the title block no longer counts and the full
    // 29100-1400=27700 is usable.
    folio.LCartoucheDst[0].A1.Y = 399;
    EXPECT_EQ(folio.HauteurUtile(), 27700);
}

} // namespace quimbel
