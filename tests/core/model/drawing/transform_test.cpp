#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/model/drawing/zone.h"
#include "core/model/picture/logo.h"
#include "core/model/text/note.h"
#include "core/model/text/text.h"
#include "core/model/text/text_zone.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

/// An operation, as it acts on a whole object and on one point.
struct Transformation {
    const char* name;
    std::function<void(TVisible&)> onObject;
    std::function<void(TPoint&)> onPoint;
};

constexpr TPoint pivot{700, -300};

Transformation turnBy(int degrees)
{
    return {"turn", [=](TVisible& o) { o.Tourner(pivot, degrees); },
            [=](TPoint& p) { TournerPoint(p, pivot, degrees); }};
}

Transformation mirrorBy(bool leftRight)
{
    return {"mirror", [=](TVisible& o) { o.Miroir2D(pivot, leftRight); },
            [=](TPoint& p) { MiroirPoint(p, pivot, leftRight); }};
}

const Transformation moving{"move",
                            [](TVisible& o) {
                                o.Deplacer({130, -70});
                            },
                            [](TPoint& p) {
                                p += {130, -70};
                            }};
const Transformation doubling{"scale", [](TVisible& o) { o.Agrandir(2, true, TDirHV::dirHV); },
                              [](TPoint& p) { p += p; }};
const std::vector unmirrored{moving, turnBy(90), turnBy(180), doubling, turnBy(-90)};
const std::vector everyTransformation{mirrorBy(true), moving,      turnBy(90),     mirrorBy(false),
                                      doubling,       turnBy(270), mirrorBy(true), turnBy(180)};

/// Applies the steps in turn; the box, a point on the object and a point off it must follow.
template <typename Object>
void expectToFollow(Object object, const std::vector<Transformation>& steps, TPoint on, TPoint off,
                    auto&& hits, int slack = 1)
{
    for (const Transformation& step : steps) {
        SCOPED_TRACE(step.name);
        TPoint low = object.CalculerTaille().Min();
        TPoint high = object.CalculerTaille().Max();
        step.onObject(object);
        for (TPoint* point : {&low, &high, &on, &off})
            step.onPoint(*point);

        const TTaille expected = TailleDeuxPoints(low, high);
        const TTaille box = object.CalculerTaille();
        for (auto edge : {&TTaille::Xmin, &TTaille::Ymin, &TTaille::Xmax, &TTaille::Ymax})
            EXPECT_NEAR(box.*edge, expected.*edge, slack);
        EXPECT_TRUE(hits(object, on));
        EXPECT_FALSE(hits(object, off));
    }
}

const auto hitsBox = [](const auto& object, TPoint point) {
    return PointDansCadre(point, object.CalculerTaille());
};

} // namespace

TEST(Transformations, LineWorkAgreesWithItsBoxAndHitTest)
{
    expectToFollow(TContour({0, 0}, {400, 300}), everyTransformation, {200, 150}, {200, 50},
                   [](const TContour& c, TPoint p) { return c.DuPoint(p, 5).has_value(); });

    TZoneDessin triangle;
    triangle.LPt = {{0, 0}, {900, 0}, {0, 600}};
    expectToFollow(triangle, everyTransformation, {100, 100}, {800, 500},
                   std::mem_fn(&TZoneDessin::PointDansZone));

    TCourbe arch({0, 0}, {1000, 0});
    arch.Pc1 = {0, -800};
    arch.Pc2 = {1000, -800};
    const int sampleSpacing = 30;
    expectToFollow(
        arch, everyTransformation, {500, -600}, {500, -200},
        [](const TCourbe& c, TPoint p) { return c.PointSurBezier(p, 20).has_value(); },
        sampleSpacing);

    TDessinCourbe drawn(0, {0, 0}, {1000, 0});
    drawn.Pc1 = {0, -800};
    drawn.Pc2 = {1000, -800};
    expectToFollow(
        drawn, everyTransformation, {500, -600}, {500, -200},
        [](const TDessinCourbe& c, TPoint p) { return c.PointSurBezier(p, 20).has_value(); },
        sampleSpacing);
}

TEST(Transformations, ArcsAgreeWithTheirBoxWhateverTheirAngles)
{
    const auto hits = [](const TArc& arc, TPoint p) { return arc.PointSurArc(p, 5).has_value(); };
    const TPoint east{1000, 0}, north{0, -1000}, west{-1000, 0}, south{0, 1000};
    const std::tuple<int, int, TPoint, TPoint> arcs[] = {
        {30, 120, north, south}, {200, 330, south, north},  {300, 60, east, west},
        {120, 250, west, east},  {-150, -20, south, north}, {0, 360, west, {0, 0}}};
    for (const auto& [start, end, on, off] : arcs) {
        SCOPED_TRACE(start);
        for (auto style : {TArcStyle::asExterieur, TArcStyle::asCamVide})
            expectToFollow(TArc({}, 1000, start, end, 20, style), everyTransformation, on, off,
                           hits);
    }
}

TEST(Transformations, DrawingsAgreeWithTheirBox)
{
    using enum TDessinSansTexte;
    for (auto kind : {dst_rect, dst_recA, dst_lign, dst_cerc})
        expectToFollow(TDessinDsT(0, kind, {0, 0}, {400, 300}), unmirrored, {9, 9}, {-9, 9},
                       hitsBox);

    TDessinDsT imported;
    imported.DepuisArc(TArc({50, 50}, 1000, 0, 90));
    expectToFollow(imported, unmirrored, {500, -500}, {500, 500}, hitsBox);

    expectToFollow(TDessinDaT(0, TDessinAvecTexte::dat_fct, {0, 0}, {400, 300}), unmirrored, {9, 9},
                   {-9, 9}, hitsBox);
}

TEST(Transformations, TextsAndPicturesAgreeWithTheirBox)
{
    TZoneTexte zone;
    zone.Line = {"Départ moteur", "KM1"};
    expectToFollow(zone, {moving, doubling}, {50, 500}, {-50, 50}, hitsBox, 3);

    TZoneNote note;
    note.Line = {"Vérifier le calibre", "du disjoncteur"};
    expectToFollow(note, {moving, doubling}, {50, 500}, {-50, 50}, hitsBox, 3);

    const TTexte text(0, {0, 0}, "KM1 Ω", {}, alignLeft, {"Arial", 400, 0, clBlack, 0});
    // Only upright and vertical texts are measured as they are drawn.
    expectToFollow(text, {moving, doubling, turnBy(-90), moving}, {50, 200}, {-50, 50}, hitsBox, 3);
    expectToFollow(TLogoQH(800, 600, {}, 0), {moving}, {50, 500}, {-50, 50}, hitsBox);
}

} // namespace quimbel
