/*
 * Puts each kind of drawn object through moves, turns, mirrors and scaling, and checks that its
 * box and hit test follow. Each operation comes in two forms, one for an object and one for a bare
 * point, and the point form gives the expected result. The table of kinds pairs an object with the
 * steps it supports, a point on it and a point off it. One test runs the whole table, so a new
 * kind needs just an entry there.
 */
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/geometry/transform.h"
#include "core/model/drawing/captioned_drawing.h"
#include "core/model/drawing/contour.h"
#include "core/model/drawing/curve.h"
#include "core/model/drawing/drawing.h"
#include "core/model/drawing/zone.h"
#include "core/model/picture/logo.h"
#include "core/model/symbol/symbol.h"
#include "core/model/table/table.h"
#include "core/model/text/note.h"
#include "core/model/text/text.h"
#include "core/model/text/text_zone.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

/// An operation, as it acts on a whole object and on one point.
struct Transformation {
    const char* name;
    std::function<void(TVisible&)> onObject;
    std::function<void(TPoint&)> onPoint;
};

// Away from the centres of the objects, so that turning or mirroring also shifts them.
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
// Adding a point to itself doubles its distance from the origin, so objects must scale about the
// origin too, not about their own centre.
const Transformation doubling{"scale", [](TVisible& o) { o.Agrandir(2, true, TDirHV::dirHV); },
                              [](TPoint& p) { p += p; }};
// The lists copy the operations above, which must therefore be defined first. Turns are multiples
// of 90 degrees because only then does a turned box remain a box that two corners describe.
const std::vector unmirrored{moving, turnBy(90), turnBy(180), doubling, turnBy(-90)};
const std::vector everyTransformation{mirrorBy(true), moving,      turnBy(90),     mirrorBy(false),
                                      doubling,       turnBy(270), mirrorBy(true), turnBy(180)};

/// Applies the steps in turn; the box, a point on the object and a point off it must follow.
template <typename Object>
void expectToFollow(Object object, const std::vector<Transformation>& steps, TPoint on, TPoint off,
                    auto&& hits, int slack = 1)
{
    // Steps build on each other: the object and both points keep their new places. The box corners
    // are read afresh each time, so rounding in the box does not add up.
    for (const Transformation& step : steps) {
        SCOPED_TRACE(step.name);
        TPoint low = object.CalculerTaille().Min();
        TPoint high = object.CalculerTaille().Max();
        step.onObject(object);
        for (TPoint* point : {&low, &high, &on, &off})
            step.onPoint(*point);

        // After a turn or a mirror the old low corner may be the high one, so the two are put in
        // order before comparing.
        const TTaille expected = TailleDeuxPoints(low, high);
        const TTaille box = object.CalculerTaille();
        for (auto edge : {&TTaille::Xmin, &TTaille::Ymin, &TTaille::Xmax, &TTaille::Ymax})
            EXPECT_NEAR(box.*edge, expected.*edge, slack);
        EXPECT_TRUE(hits(object, on));
        EXPECT_FALSE(hits(object, off));
    }
}

// For kinds tested by their box alone; the point off the object must then lie outside the box.
const auto hitsBox = [](const auto& object, TPoint point) {
    return PointDansCadre(point, object.CalculerTaille());
};

/// One kind of object, put through the transformations that it has.
struct Kind {
    const char* name;
    std::function<void()> check;
};

// Half way along, this curve is at (500, -600), three quarters of its control height of 800. That
// is the point on it, while (500, -200) is under the arch.
TCourbe arch()
{
    TCourbe curve({0, 0}, {1000, 0});
    curve.Pc1 = {0, -800};
    curve.Pc2 = {1000, -800};
    return curve;
}

TDessinCourbe drawnArch()
{
    TDessinCourbe curve(0, {0, 0}, {1000, 0});
    // Replaces just the curve part and leaves the folio and looks as constructed.
    static_cast<TCourbe&>(curve) = arch();
    return curve;
}

void expectArcToFollow(int start, int end, TPoint on, TPoint off)
{
    SCOPED_TRACE(start);
    const auto hits = [](const TArc& arc, TPoint p) { return arc.PointSurArc(p, 5).has_value(); };
    // Both styles must be hit along the curve itself and not inside, which the full circle checks
    // with its centre.
    for (auto style : {TArcStyle::asExterieur, TArcStyle::asCamVide})
        expectToFollow(TArc({}, 1000, start, end, 20, style), everyTransformation, on, off, hits);
}

// Y grows downwards, so north is negative. These are where a circle of radius 1000 meets the axes.
const TPoint east{1000, 0}, north{0, -1000}, west{-1000, 0}, south{0, 1000};
// Slack for the boxes of curves, wider than the one unit allowed by default.
constexpr int sampleSpacing = 30;

const auto onCurve = [](const auto& curve, TPoint p) {
    return curve.PointSurBezier(p, 20).has_value();
};

const Kind kinds[] = {
    {"outline",
     [] {
         // The second point is inside the box but 80 from the line, well beyond the reach of 5.
         expectToFollow(TContour({0, 0}, {400, 300}), everyTransformation, {200, 150}, {200, 50},
                        [](const TContour& c, TPoint p) { return c.DuPoint(p, 5).has_value(); });
     }},
    {"zone",
     [] {
         TZoneDessin triangle;
         triangle.LPt = {{0, 0}, {900, 0}, {0, 600}};
         // (800, 500) is in the box but beyond the slanted side, so a hit test by box would fail.
         expectToFollow(triangle, everyTransformation, {100, 100}, {800, 500},
                        std::mem_fn(&TZoneDessin::PointDansZone));
     }},
    {"curve",
     [] {
         expectToFollow(arch(), everyTransformation, {500, -600}, {500, -200}, onCurve,
                        sampleSpacing);
     }},
    {"curve drawing",
     [] {
         expectToFollow(drawnArch(), everyTransformation, {500, -600}, {500, -200}, onCurve,
                        sampleSpacing);
     }},
    {"arc",
     [] {
         // Each arc passes an axis between its ends, here at 90 degrees, so its box must reach
         // past both ends. The later ones also cross 0 and use negative angles.
         expectArcToFollow(30, 120, north, south);
         expectArcToFollow(200, 330, south, north);
         expectArcToFollow(300, 60, east, west);
         expectArcToFollow(120, 250, west, east);
         expectArcToFollow(-150, -20, south, north);
         expectArcToFollow(0, 360, west, {0, 0});
     }},
    {"drawing",
     [] {
         using enum TDessinSansTexte;
         for (auto kind : {dst_rect, dst_recA, dst_lign, dst_cerc})
             expectToFollow(TDessinDsT(0, kind, {0, 0}, {400, 300}), unmirrored, {9, 9}, {-9, 9},
                            hitsBox);
     }},
    {"drawn arc",
     [] {
         TDessinDsT imported;
         // The quarter's box runs from (50, -950) to (1050, 50), which puts one point inside and
         // the other below.
         imported.DepuisArc(TArc({50, 50}, 1000, 0, 90));
         expectToFollow(imported, unmirrored, {500, -500}, {500, 500}, hitsBox);
     }},
    {"drawing with text",
     [] {
         expectToFollow(TDessinDaT(0, TDessinAvecTexte::dat_fct, {0, 0}, {400, 300}), unmirrored,
                        {9, 9}, {-9, 9}, hitsBox);
     }},
    {"text zone",
     [] {
         TZoneTexte zone;
         zone.Line = {"Départ moteur", "KM1"};
         // Text boxes get a slack of 3 units, as do the note and the text below.
         expectToFollow(zone, {moving, doubling}, {50, 500}, {-50, 50}, hitsBox, 3);
     }},
    {"note",
     [] {
         TZoneNote note;
         note.Line = {"Vérifier le calibre", "du disjoncteur"};
         expectToFollow(note, {moving, doubling}, {50, 500}, {-50, 50}, hitsBox, 3);
     }},
    {"text",
     [] {
         // Only upright and vertical texts are measured as they are drawn.
         const TTexte text(0, {0, 0}, "KM1 Ω", {}, alignLeft, {"Arial", 400, 0, clBlack, 0});
         expectToFollow(text, {moving, doubling, turnBy(-90), moving}, {50, 200}, {-50, 50},
                        hitsBox, 3);
     }},
    {"picture",
     [] {
         expectToFollow(TLogoQH(800, 600, {}, 0), {moving}, {50, 500}, {-50, 50}, hitsBox);
     }},
    {"symbol",
     [] {
         expectToFollow(sampleCoil("KM1", {1000, 1000}), everyTransformation, {1000, 1000},
                        {-2000, -2000},
                        [](const TSymbole& s, TPoint p) { return s.DansRectangle(p, p); });
     }},
    {"table",
     [] {
         TTableau table;
         table.DefinirTableau(2, 2, 1000, 500);
         // Its cells are found from its origin and sizes, which only moving and scaling keep.
         expectToFollow(table, {moving, doubling}, {1000, 500}, {-50, -50},
                        [](TTableau t, TPoint p) {
                            // Callers ask for the cell once the box holds the point.
                            return hitsBox(t, p) && t.PointDansCase(p) != nullptr;
                        });
     }},
};

} // namespace

TEST(Transformations, EveryKindAgreesWithItsBoxAndHitTest)
{
    for (const Kind& kind : kinds) {
        // Names the kind in a failure, with the name of the step added further in.
        SCOPED_TRACE(kind.name);
        kind.check();
    }
}

} // namespace quimbel
