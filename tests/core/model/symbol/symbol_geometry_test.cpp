/*
 * Checks where symbol geometry ends up: boxes and pins after transformations, standard places for
 * pin texts, and the shapes generated for cabinet views and cables. Coordinates are whole numbers
 * with Y growing downwards, so a pin on the side haut has the smallest Y of its symbol. Most
 * expectations come from tables with one row per side or transformation, and each row starts from
 * a fresh symbol or pin. The sample coil has pins 400 long, which explains many of the numbers.
 */
#include "core/foundation/geometry/rectangle.h"
#include "core/foundation/settings/ini_file.h"
#include "core/model/symbol/generated/cabinet_view.h"
#include "core/model/symbol/generated/cable_symbol.h"
#include "core/model/symbol/operations/background.h"
#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/parts/pin_list.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

// Contour lines have no direction here: both pairs are sorted before they are compared, so a line
// drawn from b to a counts as well.
bool hasLine(const TSymbole& symbol, TPoint a, TPoint b)
{
    return std::ranges::any_of(symbol.LCo, [&](const TContour& line) {
        return std::minmax(line.A1, line.A2) == std::minmax(a, b);
    });
}

// The dimensions differ from one another, so that each distance in the expected points can be
// traced to its option. Four strands with a spacing of 200 make a comb 600 long.
TOptionSymboleCable cableOptions(TSens side)
{
    TOptionSymboleCable options;
    options.Sens = side;
    options.Corps = {.Longueur = 1000, .Largeur = 250, .Fleche = 600};
    options.Peigne = {.A = 500, .B = 100, .Ecart = 200, .NbBrin = 4};
    options.Decalage = {.Champs = 300, .Texte = 50, .Peigne = 1000};
    options.Texte.List = {"1", "2"};
    return options;
}

TSymbole cableSymbol(TOptionSymboleCable options)
{
    TSymbole symbol;
    DefinirSymboleCable(symbol, options);
    return symbol;
}

} // namespace

TEST(SymbolGeometry, TheBoxAndTheHitTestFollowEachTransformation)
{
    const TSymbole coil = sampleCoil("KM1", {1000, 1000});
    ASSERT_EQ(coil.CalculerTaille(), (TTaille{400, 1000, 1600, 2600}));
    // Without its pins the box loses 400 at the top and at the bottom.
    EXPECT_EQ(coil.CalculerTaille(false), (TTaille{400, 1400, 1600, 2200}));

    struct Case {
        std::function<void(TSymbole&)> change;
        TTaille box;
        TPoint firstPin;
        TSens side;
    };
    // The transformations work about the origin of the sheet and not the symbol's own. A turn by
    // 90 takes (x, y) to (-y, x), so the upper pin at (1000, 1000) goes to (-1000, 1000), on the
    // right edge of the turned box.
    const std::vector<Case> cases{
        {[](TSymbole& s) {
             s.Positionner({0, 0});
         },
         {-600, 0, 600, 1600},
         {0, 0},
         TSens::haut},
        {[](TSymbole& s) { s.Tourner({}, 90); },
         {-2600, 400, -1000, 1600},
         {-1000, 1000},
         TSens::droite},
        {[](TSymbole& s) { s.Tourner({}, -90); },
         {1000, -1600, 2600, -400},
         {1000, -1000},
         TSens::gauche},
        {[](TSymbole& s) { s.Miroir2D({}, false); },
         {400, -2600, 1600, -1000},
         {1000, -1000},
         TSens::bas},
        {[](TSymbole& s) { s.Miroir2D({}, true); },
         {-1600, 1000, -400, 2600},
         {-1000, 1000},
         TSens::haut},
        {[](TSymbole& s) { s.Agrandir(2, true, TDirHV::dirHV); },
         {800, 2000, 3200, 5200},
         {2000, 2000},
         TSens::haut},
    };
    for (const Case& expected : cases) {
        TSymbole symbol = coil;
        expected.change(symbol);
        EXPECT_EQ(symbol.CalculerTaille(), expected.box);
        EXPECT_EQ(symbol.Origine, expected.firstPin);
        EXPECT_EQ(symbol.LBr[0].Sens, expected.side);
        EXPECT_TRUE(symbol.DansRectangle(expected.firstPin, expected.firstPin));
        // A rectangle of one point at the old place of the pin must miss, which shows that the hit
        // test uses the moved geometry.
        EXPECT_FALSE(symbol.DansRectangle({1000, 1000}, {1000, 1000}));
    }
}

TEST(SymbolGeometry, TheTableMirrorsButNeitherTurnsNorScales)
{
    TSymbole symbol;
    // Even a symbol without any drawing has a box, since its texts and table take up room.
    EXPECT_EQ(symbol.CalculerTaille(), (TTaille{-200, -600, 1800, 1400}));
    symbol.Tourner({}, -90);
    // With false the factor divides: the text height drops from 300 to 100 and Taille from 4 to 1
    // in whole numbers. The table keeps its place through this and the turn before it.
    symbol.Agrandir(3, false, TDirHV::dirHV);
    EXPECT_EQ(symbol.RefCroise.Tableau.Pos, (TPoint{1200, 400}));
    EXPECT_EQ(symbol.Divers.Orientation, -90);
    EXPECT_EQ(symbol.Divers.Taille, 1);
    EXPECT_EQ(symbol.Champ[1].Police.Haut, 100);
    symbol.Miroir2D({}, true);
    EXPECT_EQ(symbol.RefCroise.Tableau.Pos, (TPoint{-1200, 400}));
}

TEST(Pins, TextsHaveAStandardPlaceOnEachSide)
{
    struct Case {
        TSens side;
        int angle;
        TPoint name;
        TPoint number;
    };
    // Positions are relative to a connection point at the origin of a pin 400 long. For haut at
    // angle 0 the number, 250 high, is centred along the pin at (400 - 250) / 2 = 75, and the name
    // starts where the pin ends, at 400.
    const std::vector<Case> cases{
        {TSens::haut, 0, {0, 400}, {50, 75}},
        {TSens::haut, 90, {-100, 500}, {-250, 300}},
        {TSens::bas, 0, {0, -600}, {50, -325}},
        {TSens::bas, 90, {-100, -500}, {-250, -100}},
        {TSens::droite, 0, {-500, -100}, {-300, -250}},
        {TSens::droite, 90, {-600, 0}, {-400, 0}},
        {TSens::gauche, 0, {500, -100}, {100, -250}},
        {TSens::gauche, 90, {400, 0}, {200, 0}},
    };
    for (const Case& expected : cases) {
        TBroche pin = samplePin("1", {}, expected.side);
        // The number gets a height of its own, so using the height of the name for it would give
        // other positions.
        pin.PoliceNum.Haut = 250;
        pin.PoliceNom.Angle = pin.PoliceNum.Angle = expected.angle;
        pin.ReplacerNom();
        pin.ReplacerNum();
        EXPECT_EQ(pin.PosNom, expected.name);
        EXPECT_EQ(pin.PosNum, expected.number);
    }
}

TEST(Pins, ChangingTheLengthMovesOnlyTheConnectionPoint)
{
    TBroche pin = samplePin("1", {1000, 1000}, TSens::haut);
    pin.ChangerLongueur(300);
    // The inner end stays at 1400, so a length of 300 puts the connection point at 1100.
    EXPECT_EQ(pin.Pos, (TPoint{1000, 1100}));
    EXPECT_EQ(pin.Extremite(), (TPoint{1000, 1400}));
    // The point is 20 beside the pin's line but 200 from its connection point; it counts as a hit
    // when the last argument is true.
    EXPECT_FALSE(pin.PointSur({1020, 1300}, 100, false));
    EXPECT_TRUE(pin.PointSur({1020, 1300}, 100, true));
}

TEST(Pins, ARepetitionNeedsTheSameSideAndSeries)
{
    const TBroche first = samplePin("A3", {0, 0}, TSens::haut);
    const auto step = Repeter(first, samplePin("A5", {500, 0}, TSens::haut));
    ASSERT_TRUE(step);
    // The step holds the series A, the number 5 of the second pin and the increment 2. Ctr is -1
    // where no counter is repeated, as for the name here.
    EXPECT_EQ(step->Num, (TRepeatBrN{"A", 5, 2, 0}));
    EXPECT_EQ(step->Nom.Ctr, -1);
    EXPECT_EQ(step->IncX, 500);
    // Another letter breaks the series, and a pin 100 lower is not on the same line.
    EXPECT_FALSE(Repeter(first, samplePin("B4", {500, 0}, TSens::haut)));
    EXPECT_FALSE(Repeter(first, samplePin("A4", {500, 100}, TSens::haut)));
}

TEST(Pins, TheCoarsestGridIsFound)
{
    const auto stepFor = [](int x, TZoneUnite units) {
        // The pins are at x and 3x, so a grid of x fits both. At 125 no metric grid does, and the
        // result is empty.
        return AccrochageBroche(sampleDevice("Q", {x, 0}, {3 * x, 0}), units);
    };
    EXPECT_EQ(stepFor(100, TZoneUnite::zuMetrique), 100);
    EXPECT_EQ(stepFor(125, TZoneUnite::zuMetrique), std::nullopt);
    EXPECT_EQ(IndexPasGrille(stepFor(127, TZoneUnite::zuAngloSax).value()), 5);
}

TEST(CabinetShapes, ARectangleHasItsBackgroundAndItsOriginOnTheRail)
{
    TSymbole symbol;
    ArmoireRectangle(symbol, 2000, 1000);
    // The origin is the middle of the left edge, and the name field stands in the centre.
    EXPECT_EQ(symbol.Origine, (TPoint{0, 500}));
    EXPECT_EQ(symbol.Champ[1].Pos, (TPoint{1000, 500}));
    EXPECT_EQ(CouleurFond(symbol), clSilver);
    EXPECT_EQ(symbol.LFs.at(0).CalculerTaille(), (TTaille{0, 0, 2000, 1000}));

    // Taking the background away leaves a zone as the shape and clears the flag for a visible
    // background.
    RetirerFondSymbole(symbol, symbol.LFs[0]);
    EXPECT_EQ(symbol.LZo.size(), 1u);
    EXPECT_FALSE(symbol.VueArmoire.FondVisible);
}

TEST(CabinetShapes, ARoundedOutlineNeverTurnsBack)
{
    TSymbole symbol;
    ArmoireRectangleArrondi(symbol, 2000, 1000, 200, 15, true);
    const TListPoint& points = symbol.LZo.at(0).LPt;
    EXPECT_EQ(points.Taille(), (TTaille{0, 0, 2000, 1000}));
    for (int index = 1; index < points.count(); ++index) {
        // Points are taken relative to the centre, and the sign of the cross product tells the
        // direction of a step. From (1000, 300) to (1000, -300) it is -600000, and the way back
        // gives +600000, so a point that steps back along the outline fails. Zero is allowed for
        // repeated points.
        const TPoint from = points[index - 1] - TPoint{1000, 500};
        const TPoint to = points[index] - TPoint{1000, 500};
        EXPECT_LE(from.X * to.Y - from.Y * to.X, 0) << index;
    }
}

TEST(CableSymbol, TheCombFacesAwayFromTheBody)
{
    struct Case {
        TSens side;
        TPoint backStart, backEnd, toothEnd, label, name;
    };
    // For gauche the spine runs 500 to the right, the back goes 3 * 200 = 600 up from there, and
    // the teeth reach 100 further, to 600. The label is 50 beyond the back, while the name lies
    // 300 to the other side, where the body is. The other rows turn the same layout.
    const std::vector<Case> cases{
        {TSens::gauche, {500, -600}, {500, 0}, {600, 0}, {550, -900}, {-300, -150}},
        {TSens::droite, {-500, -600}, {-500, 0}, {-600, 0}, {-550, -900}, {300, -150}},
        {TSens::haut, {-600, 500}, {0, 500}, {0, 600}, {-900, 550}, {-150, -300}},
        {TSens::bas, {-600, -500}, {0, -500}, {0, -600}, {-900, -550}, {-150, 300}},
    };
    for (const Case& expected : cases) {
        const TSymbole cable = cableSymbol(cableOptions(expected.side));
        EXPECT_TRUE(cable.IsCable());
        EXPECT_TRUE(hasLine(cable, {}, expected.backEnd)) << "the spine";
        EXPECT_TRUE(hasLine(cable, expected.backStart, expected.backEnd));
        EXPECT_TRUE(hasLine(cable, expected.backEnd, expected.toothEnd));
        EXPECT_EQ(cable.LTe.at(0).Pos, expected.label);
        EXPECT_EQ(cable.Champ[1].Pos, expected.name);
    }
    // Half the body width of 250 gives the edge at Y 125.
    EXPECT_TRUE(hasLine(cableSymbol(cableOptions(TSens::gauche)), {0, 125}, {-850, 125}));
}

TEST(CableSymbol, OverWiresTheBodySlidesAlongTheComb)
{
    TOptionSymboleCable options = cableOptions(TSens::droite);
    options.ModeGeneration = TModeGenerationSC::mgListPt;
    options.Extremite = TExtremite::exRondFleche;
    options.TailleFleche = TTailleFleche::tfGrande;
    options.Origine = {5000, 0};
    // The wires are deliberately out of order. The back must still run from 1000 to 1800, and the
    // origin slides to the last wire, giving (5000, 1800).
    options.LPoint = {{4400, 1400}, {4400, 1000}, {4400, 1800}};
    options.Folio = 2;
    options.DecalageChamps = {true, {{{10, 20}, {30, 40}}}};

    const TSymbole cable = cableSymbol(options);
    EXPECT_EQ(cable.Origine, (TPoint{5000, 1800}));
    // The back is 500 from the origin and 100 from the wires, which both lead to X 4500.
    EXPECT_TRUE(hasLine(cable, {4500, 1000}, {4500, 1800}));
    EXPECT_TRUE(hasLine(cable, {4500, 1400}, {4400, 1400}));
    EXPECT_EQ(cable.LZo.at(0).CalculerTaille(), (TTaille{6300, 1650, 6600, 1950}));
    EXPECT_EQ(LirePosChampSymboleCable(cable), options.DecalageChamps.Valeur);
    ASSERT_EQ(cable.LTe.size(), 3u);
    // Labels keep the order of the points, but their texts go by position along the comb. The wire
    // at 1400 is the second and gets "2"; the one at 1800 is the third, and the list has just two
    // texts.
    EXPECT_EQ(cable.LTe[0].Text[0], "2");
    EXPECT_EQ(cable.LTe[2].Text[0], "[Non trouvé]");
    EXPECT_EQ(cable.LTe[2].Folio, 2);

    // Facing bas, the comb runs along X, where the three points coincide at 4400, and two texts
    // result instead of three.
    options.Sens = TSens::bas;
    EXPECT_EQ(cableSymbol(options).LTe.size(), 2u);
}

TEST(CableSymbol, FieldOffsetsAreRemembered)
{
    const QString path = test::scratchPath("dlg.ini");
    T8ValeurDecalage offsets;
    {
        TCAOIniFile file(path);
        offsets = ChargerT8VDecal("Dlg", file);
        // The file is still empty at this point, so the offsets are the built-in defaults.
        EXPECT_EQ(offsets[7], (TPoint{1000, 2100}));
        offsets[7] = {-1, 2};
        SauverT8VDecal("Dlg", file, offsets);
        // The changes must be written out before the block ends, because the check below opens the
        // file anew and sees what is on disk.
        file.UpdateFile();
    }
    EXPECT_EQ(ChargerT8VDecal("Dlg", TCAOIniFile(path)), offsets);
}

} // namespace quimbel
