/*
 * Checks the drawing primitives with small figures worked out by hand: point lists, zones,
 * contours, arcs, curves, drawings and captioned drawings. Y grows downwards and 100 units make
 * one millimetre, so an arc from 0 to 90 degrees has negative Y and a radius of 1250 reads as 12.5
 * mm. Most cases build an object, change it, then ask for its box or for the part under a point.
 */
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/model/drawing/rounded_corners.h"
#include "core/model/drawing/zone.h"
#include "core/model/object/centring.h"
#include "support/foundation/test_environment.h"
#include <numbers>

#include <gtest/gtest.h>

namespace quimbel {

TEST(PointList, MeasuresSortsAndTracesArcs)
{
    TListPoint points{{5, 1}, {3, 2}, {5, 0}};
    EXPECT_EQ(points.Taille(), (TTaille{3, 0, 5, 2}));
    // Points 0 and 2 share the largest X, and the first is given.
    EXPECT_EQ(points.Index_Xmax(), 0);
    // Point 0 lies exactly there and is passed over; point 2 is the nearest other one, 1 away.
    EXPECT_EQ(points.PointLePlusProche({5, 1}), 2);
    points.Trier(true);
    EXPECT_EQ(points, (TListPoint{{3, 2}, {5, 1}, {5, 0}}));

    TListPoint arc;
    arc.CalculerArcDeCercle({}, 0, 90, 100, 30, true);
    // The second call goes back along the arc and adds just the two inner points, so neither end
    // is doubled.
    arc.CalculerArcDeCercle({}, 0, 90, 100, 30, false);
    EXPECT_EQ(arc, (TListPoint{{100, 0}, {87, 50}, {50, 87}, {0, 100}, {50, 87}, {87, 50}}));
}

TEST(Zone, CornersAreFoundAndInsertedRoundTheRing)
{
    TCustomZone zone;
    zone.FormeTaille({100, 100, 301, 201});
    // This point is outside the rectangle and finds no corner, though one is 50 away. The next is
    // inside and finds corner 2.
    EXPECT_EQ(zone.PointSurAngleProche({100, 50}, 100), std::nullopt);
    EXPECT_EQ(zone.PointSurAngleProche({300, 190}, 100), 2);
    // A point put after the last corner, 3, wraps round to index 0 and becomes the start.
    EXPECT_EQ(zone.InsererPoint(3, {200, 100}), 0);
    Centrer(zone, {0, 0, 1000, 1000});
    // The inserted (200, 100) moved by (299, 349): the box is 201 by 101, and the half units are
    // dropped.
    EXPECT_EQ(zone.PointDebut(), (TPoint{499, 449}));
}

TEST(Zone, HasNoLimitOnItsCorners)
{
    TCustomZone disc;
    // One corner a degree, about 360 in all. The points tested are 4900 and about 5657 from the
    // centre, against a radius of 5000.
    disc.LPt.CalculerArcDeCercle({}, 0, 360, 5000, 1, true);
    EXPECT_TRUE(disc.PointDansZone({0, -4900}));
    EXPECT_FALSE(disc.PointDansZone({4000, -4000}));
}

TEST(RoundedRectangle, ItsCornersShrinkToHalfTheShorterSide)
{
    // The radius of 400 is cut to 50, which makes the square a disc.
    const QPainterPath disc = CheminRectangleArrondi({0, 0, 100, 100}, 400);
    EXPECT_EQ(disc.boundingRect(), QRectF(0, 0, 100, 100));
    EXPECT_FALSE(disc.contains(QPointF(12, 12))) << "56 from the centre of a disc of 50";
    EXPECT_TRUE(disc.contains(QPointF(18, 18)));

    // Negative width and height start from the opposite corner and must give the same bar. With a
    // radius of 20, (4, 4) is about 22.6 from the corner's centre and (8, 8) about 17.
    const QPainterPath bar = CheminRectangleArrondi({1000, 100, -1000, -100}, 20);
    EXPECT_EQ(bar.boundingRect(), QRectF(0, 0, 1000, 100));
    EXPECT_FALSE(bar.contains(QPointF(4, 4)));
    EXPECT_TRUE(bar.contains(QPointF(8, 8)));
    EXPECT_TRUE(bar.contains(QPointF(500, 1)));
}

TEST(Contours, LooksSpreadAlongTheChainOnly)
{
    // Contour 0 meets 3, which meets 2, so the width has to reach 2 through a later item of the
    // list. Contour 1 touches none of them.
    TListContour list{
        {{0, 0}, {10, 0}}, {{50, 50}, {60, 60}}, {{20, 9}, {10, 9}}, {{10, 9}, {10, 0}}};
    list[0].Width = 70;
    list[0].Color = clRed;
    ModifierAdjacent_Tous(list, list[0], {.color = false});
    EXPECT_EQ(list[2].Width, 70);
    EXPECT_EQ(list[2].Color, clBlue);
    EXPECT_EQ(list[1].Width, 20);
    EXPECT_EQ(Chercher(list, {12, 5}, 5)->contour, &list[3]);
}

TEST(Contours, AlignedPiecesMergeAndDuplicatesGo)
{
    TListContour list{{{0, 0}, {10, -10}}, {{5, 5}, {5, 5}},   {{20, -20}, {10, -10}},
                      {{10, -10}, {0, 0}}, {{0, 0}, {-30, 0}}, {{20, -20}, {30, -30}}};
    // The empty piece and the reversed duplicate go, and the diagonal pieces join into one from 0
    // to 30. The horizontal piece shares the origin but not the direction, so it stays.
    OptimiserAngle(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].SurLesPoints({0, 0}, {-30, 0}));
    EXPECT_TRUE(list[1].SurLesPoints({0, 0}, {30, -30}));
}

TEST(Contours, ToolPathFollowsSharedEnds)
{
    TListContour list{{{0, 0}, {1, 0}}, {{7, 7}, {8, 8}}, {{2, 5}, {1, 0}}};
    // The last piece is moved up and reversed so that it starts at (1, 0), where the first one
    // ends.
    OptimiserUsinage(list);
    EXPECT_EQ(list, (TListContour{{{0, 0}, {1, 0}}, {{1, 0}, {2, 5}}, {{7, 7}, {8, 8}}}));
}

TEST(Arc, AQuarterHasItsBoxEndsAndBulge)
{
    TArc arc({}, 100, 0, 90);
    EXPECT_EQ(arc.CalculerTaille(), (TTaille{0, -100, 100, 0}));
    EXPECT_EQ(arc.PointSurArc({100, -2}, 5)->part, TPositionSD::pBout1);
    EXPECT_EQ(arc.PointSurArc({71, -71}, 5)->part, TPositionSD::pEntre);
    EXPECT_EQ(arc.PointSurArc({0, -100}, 5)->part, TPositionSD::pBout2);
    // The bulge is the tangent of a quarter of the angle swept: tan(22.5°) = 0.4142.
    EXPECT_NEAR(arc.Bulge(), 0.4142, 1e-4);
    arc.Tourner({}, 90);
    // A turn of 90 lowers the angles by 90, here brought to 270 and 360.
    EXPECT_EQ(std::pair(arc.Debut, arc.Fin), std::pair(270, 360));
    arc.Miroir2D({}, true);
    // A left-right mirror turns an angle a into 180 - a and swaps the ends: 360 becomes the start,
    // -180, and 270 the end, -90.
    EXPECT_EQ(std::pair(arc.Debut, arc.Fin), std::pair(-180, -90));
    EXPECT_EQ(arc.CalculerTaille(), (TTaille{-100, 0, 0, 100}));
}

TEST(Curve, HandlesComeBeforeTheCurveAndTangentsLeaveTheEnds)
{
    TCourbe curve({0, 0}, {2000, 0});
    curve.PlacerPointControle();
    EXPECT_EQ(curve.Pc1, (TPoint{1000, -600}));
    // The curve passes close to this point too, but the end must win so that it can be grabbed.
    EXPECT_EQ(curve.PointSurBezier({49, 0}, 50), TPositionSD::BzA1);
    EXPECT_EQ(curve.PointSurBezier({1000, 610}, 50), TPositionSD::BzPc2);
    EXPECT_EQ(curve.PointSurBezier({1000, 0}, 50), TPositionSD::BzCbe);

    // With a control point on its own end there is no direction to take from it, so the tangent
    // aims at the next point, (1000, 0).
    curve.Pc1 = curve.A1;
    curve.Pc2 = {1000, 0};
    EXPECT_DOUBLE_EQ(curve.TangenteBezierA1(), 0);
    EXPECT_DOUBLE_EQ(curve.TangenteBezierA2(), std::numbers::pi);
}

TEST(Curve, ItsBoxFollowsEachOfItsPoints)
{
    TCourbe curve({0, 0}, {2000, 0});
    curve.PlacerPointControle();
    const TTaille first = curve.CalculerTaille();
    EXPECT_EQ(curve.CalculerTaille(), first);
    EXPECT_TRUE(first.Ymax > 0 && first.Ymin == -first.Ymax);
    // Each of the four points is moved in turn and the box must follow at once, so a box kept from
    // an earlier call would fail here.
    for (TPoint* point : {&curve.A1, &curve.Pc1, &curve.Pc2, &curve.A2}) {
        const TTaille before = curve.CalculerTaille();
        point->Y -= 4000;
        EXPECT_LT(curve.CalculerTaille().Ymin, before.Ymin);
    }
    EXPECT_NE(curve.CalculerTaille(), first);
}

TEST(Curve, AHugeOneIsMeasuredWithoutOverflow)
{
    // The ends are 4,000,000,000 apart, more than a 32-bit integer holds. The top is three
    // quarters of the control points' height.
    TCourbe curve({2'000'000'000, 0}, {-2'000'000'000, 0});
    curve.Pc1 = curve.Pc2 = {0, 1'000'000'000};
    EXPECT_NEAR(curve.CalculerTaille().Ymax, 750'000'000, 10);
}

TEST(Drawing, AnArcKeepsAndTellsItsRadius)
{
    TListDst list;
    TDessinDsT& arc = list.push_back({});
    arc.DepuisArc(TArc({5000, 5000}, 1250, 10, 80));
    // Recolouring, filling and sorting must leave the radius and centre as they were.
    list.ModifierCouleur(clRed);
    list.ModifierInterieur(arc.Tipe, {}, {0});
    list.Ordonner_Ligne();
    EXPECT_EQ(arc.TexteInfo_Longueur(TPositionSD::pEntre), "[ Rayon: 12.5 mm ]");
    EXPECT_EQ(arc.Centre(), (TPoint{5000, 5000}));
}

TEST(Drawing, CaptionsReadFromLeftToRight)
{
    // Opposite directions share one slope so that text is never upside down; 315 and -45 are the
    // same angle. An arrow without length gets 0.
    const std::pair<TPoint, int> cases[] = {
        {{100, -100}, 45}, {{-100, -100}, 315}, {{-100, 100}, 45}, {{100, 100}, -45}, {{}, 0}};
    for (const auto& [end, angle] : cases) {
        TDessinDaT arrow(0, TDessinAvecTexte::dat_flV, {}, end);
        arrow.AffecterPoliceSelonDessin();
        EXPECT_EQ(arrow.Police.Angle, angle);
    }
}

TEST(Drawing, OnlyCabinetDimensionsHaveAttachmentLines)
{
    TDessinDaT dimension(0, TDessinAvecTexte::dat_flCc, {0, 0}, {1260, 0});
    dimension.DAttache = -1000;
    dimension.Police.Haut = 301;
    dimension.PositionnerTexteInitial(true);
    // Half way along, at 1000 less half the text height: 301 / 2 gives 150.
    EXPECT_EQ(dimension.PosT, (TPoint{630, 850}));
    EXPECT_EQ(dimension.CalculerTaille(), (TTaille{0, 0, 1260, 0}));
    EXPECT_EQ(dimension.TexteCotation(1), "12.6 mm");

    const TOptionCotation cabinet{.Arrondir = true};
    EXPECT_EQ(dimension.CalculerPointCotation(cabinet),
              (T6Points{{0, 800}, {1260, 800}, {0, 1000}, {1260, 1000}, {0, 100}, {1260, 100}}));
    EXPECT_TRUE(dimension.PointSurCotationComplexe({400, 800}, cabinet));
    // 12.6 mm at a scale of 0.5 is 25.2, rounded to 25.
    EXPECT_EQ(dimension.TexteCotation(0.5, cabinet), "25 mm");
}

} // namespace quimbel
