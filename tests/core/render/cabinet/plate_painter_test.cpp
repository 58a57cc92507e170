/*
 * Checks the mounting plate drawn behind a cabinet folio: its outline, round holes and slots, at
 * full and half scale. Two helpers build a folio with a known plate, platePainted records what is
 * drawn, and the shapes are sorted by kind: outline, ellipses for holes, rounded rectangles for
 * slots. Positions are turned into distances from the frame's corner, so the expected numbers
 * follow from plate size, usable area and pitch alone.
 */
#include "core/model/cabinet/cabinet_folio.h"
#include "core/render/cabinet/plate_painter.h"
#include "recorded_shapes.h"

#include <gmock/gmock.h>

#include <set>

namespace quimbel {
namespace {

using Kind = RecordedShape::Kind;

constexpr TColor plateColor = TColor::rgb(200, 40, 160);

/// A plate at the frame's top-left corner, 100 by 80 mm, with 3.3 mm holes every 12.5 mm.
TFolioMK perforatedFolio(int usableWidth, int usableHeight, TPoint absent = {})
{
    TFolioMK folio;
    folio.Support.Nature = TNatureSupport::tsTolePerforee01;
    folio.Support.Color = plateColor;
    // The order is plate width, usable width, plate height, usable height; the holes are spread
    // over the usable part only.
    folio.Support.Dim = {10000, usableWidth, 8000, usableHeight};
    // The second pair is the pitch from hole to hole, and the third gives the columns and rows
    // left out at each corner.
    folio.Support.DimSpecial = {{330, 330}, {1250, 1250}, absent};
    return folio;
}

/// Slots of 26 by 11 mm with gaps of 4 mm, on a usable area of 120 by 45 mm.
TFolioMK slottedFolio(TSousNatureSupport rows, TPoint absent)
{
    TFolioMK folio;
    folio.Support.Nature = TNatureSupport::tsTelequick01;
    folio.Support.SousNature = rows;
    folio.Support.Color = plateColor;
    folio.Support.Dim = {15000, 12000, 7500, 4500};
    // Here the second pair is the gap between slots, not the pitch, which is slot plus gap: 2600 +
    // 400 = 3000 across and 1100 + 400 = 1500 down.
    folio.Support.DimSpecial = {{2600, 1100}, {400, 400}, absent};
    return folio;
}

ShapeRecorder platePainted(const TFolioMK& folio, double scale, PaintOptions options = {})
{
    // The scale travels in the paint options and not in the folio, so one folio can be painted at
    // several scales.
    options.folioScale = scale;
    return recorded(options,
                    [&](const PaintContext& context) { DessinerSupportFolioMK(context, folio); });
}

QPointF fromCorner(const TFolioMK& folio, QPointF point)
{
    // Taking off the frame's corner makes the expected positions independent of where the frame
    // lies on the page.
    return point - toPointF(folio.PosOrigineCadreHG());
}

std::vector<QPointF> holeCentres(const TFolioMK& folio, const ShapeRecorder& painted)
{
    std::vector<QPointF> centres;
    for (const RecordedShape& hole : painted.of(Kind::Ellipse))
        centres.push_back(fromCorner(folio, hole.box().center()));
    return centres;
}

TEST(Plate, OnlyTheFirstNatureOfEachFamilyDraws)
{
    // These codes lie around the ones that draw, and even the outline is missing for them.
    for (const int nature : {0, 2, 10, 12, 20, 22, 30}) {
        TFolioMK folio = perforatedFolio(5000, 2500);
        folio.Support.Nature = TNatureSupport(nature);
        EXPECT_TRUE(platePainted(folio, 1).shapes.empty()) << nature;
    }
    for (const TNatureSupport nature :
         {TNatureSupport::tsTolePleine01, TNatureSupport::tsTolePerforee01,
          TNatureSupport::tsTelequick01}) {
        TFolioMK folio = perforatedFolio(5000, 2500);
        folio.Support.Nature = nature;
        EXPECT_EQ(platePainted(folio, 1).of(Kind::Outline).size(), 1U) << int(nature);
    }
}

TEST(Plate, OutlineKeepsItsColourAndFollowsTheFolioScale)
{
    TFolioMK folio = perforatedFolio(5000, 2500);
    folio.Support.Nature = TNatureSupport::tsTolePleine01;
    PaintOptions blackAndWhite;
    // Black and white is asked for, yet the outline must keep the plate's colour.
    blackAndWhite.settings.ModeCouleur = TNiveauGris::ngNB;
    const auto outlines = platePainted(folio, 0.5, blackAndWhite).of(Kind::Outline);
    ASSERT_EQ(outlines.size(), 1U);
    // The plate of 10000 by 8000 halves to 5000 by 4000, while its corner stays on the frame's.
    EXPECT_EQ(outlines[0].box(), QRectF(toPointF(folio.PosOrigineCadreHG()), QSizeF(5000, 4000)));
    EXPECT_EQ(outlines[0].color, plateColor.toQColor());
    EXPECT_EQ(outlines[0].width, 25);

    folio.Support.Position.Situation = TSituationSupport::ssCentre;
    folio.Support.Dim.X = 10001; // Half of 5000.5 is 2500.25, which rounds to 2500.
    const QPointF centred = platePainted(folio, 0.5).of(Kind::Outline)[0].box().topLeft();
    // The height gives 8000 x 0.5 / 2 = 2000, so the plate starts that far above the centre.
    EXPECT_EQ(centred, toPointF(folio.Centre()) - QPointF(2500, 2000));

    folio.Support.Position = {TSituationSupport::ssFixeXY, 3000, 1000};
    const QPointF fixed = platePainted(folio, 0.5).of(Kind::Outline)[0].box().topLeft();
    EXPECT_EQ(fromCorner(folio, fixed), QPointF(3000, 1000)) << "the place is not scaled";
}

TEST(Plate, HolesAtFullAndHalfScale)
{
    // Four columns and two rows: the grid's half spans are 1875 and 625, so its first hole lies
    // at (5000 - 1875, 4000 - 625) from the corner at 1:1, and at half that, rounded to even.
    const TFolioMK folio = perforatedFolio(5000, 2500);
    const auto full = platePainted(folio, 1);
    EXPECT_THAT(holeCentres(folio, full),
                testing::UnorderedElementsAre(QPointF(3125, 3375), QPointF(4375, 3375),
                                              QPointF(5625, 3375), QPointF(6875, 3375),
                                              QPointF(3125, 4625), QPointF(4375, 4625),
                                              QPointF(5625, 4625), QPointF(6875, 4625)));
    EXPECT_EQ(full.of(Kind::Ellipse)[0].box().width(), 330);
    EXPECT_EQ(full.of(Kind::Ellipse)[0].width, 20);

    const auto half = platePainted(folio, 0.5);
    // Only the first hole is rounded: 3125 / 2 = 1562.5 goes to 1562 and 3375 / 2 = 1687.5 to
    // 1688. The others follow at the halved pitch of 625, so the second is at 2187, where rounding
    // 4375 / 2 by itself would give 2188.
    EXPECT_THAT(holeCentres(folio, half),
                testing::UnorderedElementsAre(QPointF(1562, 1688), QPointF(2187, 1688),
                                              QPointF(2812, 1688), QPointF(3437, 1688),
                                              QPointF(1562, 2313), QPointF(2187, 2313),
                                              QPointF(2812, 2313), QPointF(3437, 2313)));
    EXPECT_EQ(half.of(Kind::Ellipse)[0].box().width(), 165);
    EXPECT_EQ(half.of(Kind::Ellipse)[0].width, 20) << "the pen of holes is not scaled";
}

TEST(Plate, HoleGridsAreCentredOnThePlate)
{
    struct Case {
        int usableWidth;
        int columns;
    };
    // Even counts put the centre line between two holes, odd ones on the middle hole.
    for (const Case& grid : {Case{5000, 4}, Case{6250, 5}, Case{7600, 6}, Case{50000, 40}}) {
        TFolioMK folio = perforatedFolio(grid.usableWidth, 2500);
        // The plate is widened to hold the largest grid, which puts its centre at 52000.
        folio.Support.Dim.X = 104000;
        const auto centres = holeCentres(folio, platePainted(folio, 1));
        ASSERT_EQ(int(centres.size()), grid.columns * 2) << grid.usableWidth;
        double sum = 0;
        for (const QPointF centre : centres)
            sum += centre.x();
        // The mean of the hole centres is the middle of the grid, so it must meet the plate's
        // centre for even and odd counts alike.
        EXPECT_EQ(sum / double(centres.size()), 52000) << grid.usableWidth;
    }
}

TEST(Plate, AbsentCornersLeaveBlocksAndCompleteBands)
{
    // Six columns by three rows, with two columns by one row left out at each corner.
    const TFolioMK folio = perforatedFolio(7500, 3750, {2, 1});
    std::set<std::pair<int, int>> holes;
    for (const QPointF centre : holeCentres(folio, platePainted(folio, 1))) {
        // The first hole is 5000 - (1250 x 3 - 625) = 1875 from the left, 4000 - 1250 = 2750
        // from the top.
        holes.insert({int(centre.x() - 1875) / 1250 + 1, int(centre.y() - 2750) / 1250 + 1});
    }
    std::set<std::pair<int, int>> expected;
    // The middle row lies between the corner blocks and stays complete, while rows 1 and 3 keep
    // columns 3 and 4.
    for (int column = 1; column <= 6; ++column)
        expected.insert({column, 2});
    for (const int row : {1, 3})
        expected.insert({{3, row}, {4, row}});
    EXPECT_EQ(holes, expected);

    const TFolioMK full = perforatedFolio(7500, 3750);
    // With no corners left out all 6 x 3 holes are drawn.
    EXPECT_EQ(platePainted(full, 1).of(Kind::Ellipse).size(), 18U);
}

std::vector<QRectF> slotBoxes(const TFolioMK& folio, const ShapeRecorder& painted)
{
    std::vector<QRectF> boxes;
    for (const RecordedShape& slot : painted.of(Kind::RoundedRectangle))
        boxes.push_back(slot.box().translated(-toPointF(folio.PosOrigineCadreHG())));
    return boxes;
}

TEST(Plate, SlotsInLineLeaveTheCornerBlocks)
{
    // Pitch 3000 by 1500: four columns and three rows, from 1500 in on each side.
    const TFolioMK folio = slottedFolio(TSousNatureSupport::tsn00, {1, 1});
    const auto full = platePainted(folio, 1);
    const QSizeF slot(2600, 1100);
    // Of the 4 x 3 = 12 slots one is missing at each corner, which leaves 8.
    EXPECT_THAT(
        slotBoxes(folio, full),
        testing::UnorderedElementsAre(QRectF({4500, 1500}, slot), QRectF({7500, 1500}, slot),
                                      QRectF({1500, 3000}, slot), QRectF({4500, 3000}, slot),
                                      QRectF({7500, 3000}, slot), QRectF({10500, 3000}, slot),
                                      QRectF({4500, 4500}, slot), QRectF({7500, 4500}, slot)));
    EXPECT_EQ(full.of(Kind::RoundedRectangle)[0].width, 20);

    const auto half = platePainted(folio, 0.5);
    const auto halfBoxes = slotBoxes(folio, half);
    ASSERT_EQ(halfBoxes.size(), 8U);
    // At half scale the first slot of the middle row moves from (1500, 3000) to (750, 1500). Its
    // pen halves as well, from 20 to 10, unlike the pen of the round holes.
    EXPECT_THAT(halfBoxes, testing::Contains(QRectF({750, 1500}, QSizeF(1300, 550))));
    EXPECT_EQ(half.of(Kind::RoundedRectangle)[0].width, 10);
}

TEST(Plate, StaggeredSlotsShiftOddRowsByHalfAPitch)
{
    const TFolioMK folio = slottedFolio(TSousNatureSupport::tsn01, {0, 0});
    const auto boxes = slotBoxes(folio, platePainted(folio, 1));
    std::map<double, std::vector<double>> rows;
    // Slots are gathered by their top edge and sorted afterwards, so the order of drawing does not
    // matter.
    for (const QRectF& box : boxes)
        rows[box.top()].push_back(box.left());
    for (auto& [top, lefts] : rows)
        std::sort(lefts.begin(), lefts.end());
    // The end rows start half a pitch, 1500, further in, and so hold three slots where the middle
    // row holds four.
    EXPECT_EQ(rows[1500], (std::vector<double>{3000, 6000, 9000}));
    EXPECT_EQ(rows[3000], (std::vector<double>{1500, 4500, 7500, 10500}));
    EXPECT_EQ(rows[4500], (std::vector<double>{3000, 6000, 9000}));
    EXPECT_EQ(platePainted(folio, 1).of(Kind::RoundedRectangle)[0].width, 50);

    // The end rows lose A columns at each end before their last one goes.
    const TFolioMK trimmed = slottedFolio(TSousNatureSupport::tsn01, {1, 1});
    // Taking one slot off each end of a three-slot row leaves the middle one at 6000; the row of
    // four is untouched.
    EXPECT_THAT(
        slotBoxes(trimmed, platePainted(trimmed, 1)),
        testing::UnorderedElementsAre(
            QRectF({6000, 1500}, QSizeF(2600, 1100)), QRectF({1500, 3000}, QSizeF(2600, 1100)),
            QRectF({4500, 3000}, QSizeF(2600, 1100)), QRectF({7500, 3000}, QSizeF(2600, 1100)),
            QRectF({10500, 3000}, QSizeF(2600, 1100)), QRectF({6000, 4500}, QSizeF(2600, 1100))));
}

TEST(Plate, ADamagedPitchDrawsTheOutlineAlone)
{
    TFolioMK perforated = perforatedFolio(5000, 2500);
    // A pitch of 0 across gives no grid to lay out, so the outline is the only shape.
    perforated.Support.DimSpecial.EspaceTrou = {0, 1250};
    EXPECT_EQ(platePainted(perforated, 1).shapes.size(), 1U);
    TFolioMK slotted = slottedFolio(TSousNatureSupport::tsn00, {});
    // A slot width of -400 and the gap of 400 add up to a pitch of 0, the same case reached
    // through the slot's size.
    slotted.Support.DimSpecial.TailleTrou = {-400, 1100};
    EXPECT_EQ(platePainted(slotted, 1).shapes.size(), 1U);
}

} // namespace
} // namespace quimbel
