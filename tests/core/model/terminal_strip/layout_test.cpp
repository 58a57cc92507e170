/*
 * Checks the geometry computed for a terminal strip: where header, blocks, texts and level signs
 * land, which points hit a terminal, and how terminals split into blocks. Most tests build a
 * sample strip from a list of level counts, set options on it, and only then pass it through
 * generated(), since the drawings and positions they read come from that step. Later calls such as
 * ModifierTrait, Positionner and Tourner then act on the generated strip. Expected values are
 * exact coordinates, so a change to the default dimensions shifts many of them together.
 */
#include "core/foundation/geometry/rectangle.h"
#include "core/model/terminal_strip/layout/level_texts.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using test::generated;
using test::sampleStrip;
using Corners = std::vector<TTaille>;

// Corners keep the stored order of A1 and A2 and are not normalised, so a comparison also fixes
// the drawing direction and the list order. `first` must not exceed the number of drawings, as
// subspan does not check it.
Corners cornersOf(const std::vector<TDessinDsT>& drawings, std::size_t first = 0)
{
    Corners corners;
    for (const TDessinDsT& drawing : std::span(drawings).subspan(first))
        corners.push_back({drawing.A1.X, drawing.A1.Y, drawing.A2.X, drawing.A2.Y});
    return corners;
}

std::vector<int> blocksOf(const std::vector<int>& levelCounts, int limitKind, int limit)
{
    TBornier strip = sampleStrip(levelCounts);
    strip.Dim.Fractionner.Mode = mfBloc | limitKind;
    // NbBorne carries the limit for both kinds: limitKind decides whether it counts terminals
    // (mfMaxBorne) or levels (mfMaxEtage).
    strip.Dim.Fractionner.NbBorne = limit;
    std::vector<int> blocks;
    for (const TBorne& terminal : generated(strip).LBorne)
        blocks.push_back(terminal.Situation.Bloc);
    return blocks;
}

/// Two terminals, the second with the drawing: on the horizontal, its level is at X 12200.
TBornier withDrawing(TDessinBorne drawing, TOrientationHV orientation = TOrientationHV::Hori)
{
    TBornier strip = sampleStrip({1, 1});
    strip.OrientHV = orientation;
    strip.LBorne[1].Etage[1].Dessin = drawing;
    return generated(strip);
}

TEST(StripLayout, AHorizontalStripRunsRightFromItsHeader)
{
    const TBornier strip = generated(sampleStrip({1, 2}));
    EXPECT_EQ(cornersOf(strip.LDstEnt), (Corners{{10000, 11000, 11200, 9000},
                                                 {11200, 10400, 11600, 10400},
                                                 {11200, 9600, 11600, 9600}}));
    // Each level takes 400 along the axis after the 1200 header and a 400 gap: three levels run
    // from 11600 to 12800, and the line at 12000 parts the first terminal from the second.
    EXPECT_EQ(cornersOf(strip.LDstBor),
              (Corners{{11600, 9400, 12800, 10600}, {12000, 9400, 12000, 10600}}));
    const TEtageBorne& level = strip.LBorne[1].Etage[1];
    EXPECT_EQ(level.A1, (TPoint{12200, 9400}));
    EXPECT_EQ(level.A2, (TPoint{12200, 10600}));
    EXPECT_EQ(strip.Nom.Pos, (TPoint{10600, 9800}));
    EXPECT_EQ(LongueurTotale(strip), strip.CalculerTaille().width());
    EXPECT_TRUE(IsLiaisonAuPas(strip, TZoneUnite::zuMetrique));
    EXPECT_FALSE(IsLiaisonAuPas(strip, TZoneUnite::zuAngloSax));
}

TEST(StripLayout, TextsFollowTheAxisAndTheirAngle)
{
    using enum TOrientationHV;
    // The number sits 150 off the level's centre, across its own reading direction: from centre
    // (11800, 10000), angle 0 lowers Y to 9850 and angle 90 lowers X to 11650. The vertical strip
    // does the same from (10000, 11800).
    for (const auto& [axis, angle, number, position] :
         {std::tuple(Hori, 0, TPoint{11800, 9850}, TPoint{11950, 9450}),
          std::tuple(Hori, 90, TPoint{11650, 10000}, TPoint{11750, 9450}),
          std::tuple(Verti, 0, TPoint{10000, 11650}, TPoint{10550, 11750}),
          std::tuple(Verti, 90, TPoint{9850, 11800}, TPoint{10200, 11867})}) {
        TBornier strip = sampleStrip({1});
        strip.OrientHV = axis;
        strip.Dim.Borne.Defaut.Police.Angle = strip.Dim.Position.Defaut.Police.Angle = angle;
        // A copy, because the generated strip is a temporary that ends with this statement.
        const TEtageBorne level = generated(strip).LBorne[0].Etage[1];
        EXPECT_EQ(level.NumBorne.Pos, number);
        EXPECT_EQ(level.PosBorne.Pos, position);
    }
}

TEST(StripLayout, ScrewsPushTheConnectionPointsOut)
{
    TBornier strip = sampleStrip({1});
    strip.OrientHV = TOrientationHV::Verti;
    strip.AddOptionFlag(fbVisVisible);
    strip = generated(strip);
    // The screws add 400 on both sides, so the block grows from 9400..10600 to 9000..11000 and its
    // former edges remain as lines. The connection points move to the new edges.
    EXPECT_EQ(cornersOf(strip.LDstBor), (Corners{{9400, 11600, 9400, 12000},
                                                 {10600, 11600, 10600, 12000},
                                                 {9000, 11600, 11000, 12000},
                                                 {9080, 11680, 9320, 11920},
                                                 {9180, 11740, 9220, 11860},
                                                 {10680, 11680, 10920, 11920},
                                                 {10780, 11740, 10820, 11860}}));
    EXPECT_TRUE(strip.PointSurLaBorneA1(0, 1, {9000, 11800}));
    EXPECT_TRUE(strip.PointSurLaBorneA2(0, 1, {11000, 11800}));
    // The only terminal has one level, so asking for level 2 must answer false.
    EXPECT_FALSE(strip.PointSurLaBorneA1(0, 2, {0, 0}));
}

TEST(StripLayout, BlocksTakeWhatFitsAndAtLeastOneTerminal)
{
    // Four levels on the second terminal do not matter here, as terminals are counted.
    EXPECT_EQ(blocksOf({1, 4, 1, 1, 1, 1, 1}, mfMaxBorne, 3), (std::vector{1, 1, 1, 2, 2, 2, 3}));
    EXPECT_EQ(blocksOf({2, 2, 1, 3}, mfMaxEtage, 4), (std::vector{1, 1, 2, 2}));
    EXPECT_EQ(blocksOf({1, 1}, mfMaxBorne, 0), (std::vector{1, 2}));
    // Three levels exceed the limit of 2, yet the terminal gets a block to itself; the next two
    // then fill block 2 exactly.
    EXPECT_EQ(blocksOf({3, 1, 1}, mfMaxEtage, 2), (std::vector{1, 2, 2}));
}

TEST(StripLayout, ASplitStripIsHitOnItsBlocksOnly)
{
    TBornier strip = sampleStrip({1, 1, 1});
    strip.Dim.Fractionner = {.Mode = mfBloc | mfMaxBorne, .NbBorne = 2};
    strip = generated(strip);
    EXPECT_EQ(strip.Dim.Fractionner.NbBloc, 2);
    // The terminal index starts at 0 and the level at 1, so {2, 1} is the third terminal, which
    // opens block 2 back at X 11600.
    EXPECT_EQ(strip.PointSurBorne1({11800, 13000}), (TerminalLevel{2, 1}));
    EXPECT_EQ(strip.BorneProche({12300, 0}), &strip.LBorne[1]);
    EXPECT_TRUE(strip.PointSur({11700, 12000}));
    // Y 11200 falls in the gap beyond block 1, which ends at 10600.
    EXPECT_FALSE(strip.PointSur({11700, 11200}));
    EXPECT_FALSE(TBornier().PointSur({0, 0}));
}

TEST(StripLayout, BlocksAndTheirWiresMustNotOverlap)
{
    const auto check = [](int spacing) {
        TDimBornier dimensions;
        dimensions.Fractionner = {.Mode = mfBloc, .EntreAxe = spacing};
        return FractionnerValide(TBornier(), dimensions, 600);
    };
    EXPECT_TRUE(check(1200).refusal.contains("Les bornes vont"));
    // The limit itself is refused: 2400 equals 1200 plus 600 on both sides, and one unit more is
    // accepted.
    EXPECT_TRUE(check(2400).refusal.contains("Les câbles vont"));
    EXPECT_TRUE(check(2401));
}

TEST(StripLayout, MovingGivesWhatGeneratingThereWould)
{
    TBornier strip = withDrawing(TDessinBorne::dbLed);
    strip.Positionner({4000, 6000});
    EXPECT_EQ(strip, generated(strip, {4000, 6000}));
    strip.Tourner({4000, 6000}, 90);
    EXPECT_EQ(strip.CalculerTaille(), (TTaille{3000, 6000, 5000, 8400}));
    // The first terminal's end lies at (1800, -600) from the strip's origin; a turn of 90 takes it
    // to (600, 1800), hence {4600, 7800}.
    EXPECT_TRUE(strip.PointSurBorne0({4600, 7800}));
}

TEST(StripLayout, AConvertedSwissStripKeepsItsDrawings)
{
    TBornier strip = generated(sampleStrip({1, 1}));
    strip.Option.Pays = TPaysBornier::pbFROldSU;
    // The strip already has two terminals, and the requested count of 5 must not change that;
    // position and folio do apply.
    Generer(strip, {10000, 20000}, 3, {.NbBorne = 5, .NbEtage = 1}, true, false);
    EXPECT_EQ(strip.CalculerTailleBor(), (TTaille{11600, 19400, 12400, 20600}));
    EXPECT_EQ(strip.LDstBor.front().Folio, 3);
    EXPECT_EQ(strip.LBorne.size(), 2);
}

TEST(LevelSigns, HaveTheirGeometry)
{
    using enum TDessinBorne;
    // Skips the block's rectangle and the line between the two terminals, which precede the sign
    // in LDstBor.
    constexpr std::size_t afterTheBlock = 2;
    EXPECT_EQ(cornersOf(withDrawing(dbTerre0).LDstBor, afterTheBlock),
              (Corners{{12100, 9640, 12100, 10360},
                       {12200, 9760, 12200, 10240},
                       {12300, 9880, 12300, 10120}}));
    EXPECT_EQ(cornersOf(withDrawing(dbFusible).LDstBor, afterTheBlock),
              (Corners{{12060, 9490, 12340, 9490}, {12120, 9460, 12280, 9520}}));
    // Not the horizontal sign turned: it still lies along X, but is 420 long instead of 280.
    EXPECT_EQ(cornersOf(withDrawing(dbFusible, TOrientationHV::Verti).LDstBor, afterTheBlock),
              (Corners{{10120, 12200, 10540, 12200}, {10180, 12148, 10480, 12252}}));
}

TEST(LevelSigns, FillsLieUnderTheRestAndKeepTheirStyle)
{
    TBornier strip = withDrawing(TDessinBorne::dbTerre3);
    strip.Dim.Borne.Trait.ColorT = clBlue;
    ModifierTrait(strip);
    Corners fills = cornersOf(strip.LDstBor);
    // Fills come first in the list, ahead of the block; index 3 is the first drawing that takes
    // the strip's line colour.
    fills.resize(3);
    EXPECT_EQ(fills, (Corners{{12000, 9400, 12400, 10600},
                              {12000, 10000, 12400, 10300},
                              {12000, 9400, 12400, 9700}}));
    EXPECT_EQ(strip.LDstBor[0].Style.ColorInt, clYellow);
    EXPECT_EQ(strip.LDstBor[1].Style.ColorT, clGreen);
    EXPECT_EQ(strip.LDstBor[3].Style.ColorT, clBlue);
}

TEST(LevelSigns, EarthsAndCrossesReplaceTheName)
{
    // One text per level is the norm here, so the earth leaves only the first terminal's.
    EXPECT_EQ(levelTexts(withDrawing(TDessinBorne::dbTerre3)).size(), 1U);
    EXPECT_EQ(levelTexts(withDrawing(TDessinBorne::dbFusible)).size(), 2U);
}

TEST(LevelSigns, AreFoundByName)
{
    using enum TDessinBorne;
    // Relies on the codes running without gaps from 0; a sign added after dbCouleurOrange needs a
    // new upper bound to be covered.
    for (int code = 0; code <= int(dbCouleurOrange); ++code)
        EXPECT_EQ(int(DessinBorneDepuisTexte(TexteFichierDessinBorne(TDessinBorne(code)))), code);
    EXPECT_EQ(DessinBorneDepuisTexte(u".TERRE"), dbTerre0);
    EXPECT_EQ(DessinBorneDepuisTexte(u".Vert Citron"), dbCouleurVertCitron);
    EXPECT_EQ(DessinBorneDepuisTexte(u".RÉSISTANCE"), dbAucun);
    EXPECT_EQ(DessinBorneDepuisTexte(u"terre"), dbAucun);
    EXPECT_EQ(TexteDessinBorne(dbCouleurBleuCiel), "Couleur: Bleu ciel");
}

} // namespace
} // namespace quimbel
