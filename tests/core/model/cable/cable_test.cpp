/*
 * Checks a cable definition from its text block to its drawing. A cable is a segment from A1 to A2
 * with a frame at its first end, and its cores are spread along the segment or on the teeth of a
 * fan. The notation, such as 1-2-3, names the cores in order, so renaming, adding or removing
 * cores has to keep it in step with LBrinC. Shapes and marks are then derived from these
 * positions.
 */
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_drawing.h"
#include "core/model/cable/cable_placement.h"
#include "core/model/wiring/wire.h"
#include "support/foundation/test_environment.h"
#include "support/model/block_text.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

using Points = std::vector<TPoint>;

TDefCable drawn(TPoint from, TPoint to, const QString& notation = {},
                TTypeDefCable type = TTypeDefCable::tdc_simple)
{
    TDefCable cable;
    cable.A1 = from;
    cable.A2 = to;
    cable.TypeDefCable = type;
    cable.Repere.Text = "W1";
    cable.Brin.Notation = notation;
    // The frame and fields are set from the direction of the segment, so both ends must be known
    // before this call. The cores are created from the notation afterwards.
    InitPlacementApresPose(cable);
    InitialiserSelonNotation(cable, true);
    return cable;
}

Points corePositions(const TDefCable& cable)
{
    Points points;
    for (const TBrinCable& core : cable.LBrinC)
        points.push_back(core.Pos);
    return points;
}

const QString shieldedCable = R"(¤#Autre¤
2·1000·2000·5000·2000·1·2·3·4·
255·40·1·0·1·16777215·
1200·500·3·1·1·11·1·0·
5·2·100·200·300·400·0·
W7·400·800·1·6·Arial·300·0·0·1·0·
#1#SECTION·1·2·1·2·Arial·200·0·0·0·0·
·0·0·0·0·Arial·300·0·0·0·0·
·0·0·0·0·Arial·300·0·0·0·0·
·0·0·0·0·Arial·300·0·0·0·0·
·0·0·0·0·Arial·300·0·0·0·0·
6ème·0·0·0·0·Arial·300·0·0·0·0·
¤#BrinCable¤
L-N·
Arial·250·0·0·0·
0·1·0·0·
2000·2000·L·0·
3000·2000·N·0·
¤#RefNewBaseData¤
Cable·3G1.5·1·0·
¤#FIN¤
)";

TEST(CableFile, ReadsItsBlockAndWritesItBack)
{
    const auto cable = test::readBlock<TDefCable>(shieldedCable);
    EXPECT_EQ(cable.TypeDefCable, TTypeDefCable::tdc_blinde_Ellipse_Trait);
    EXPECT_EQ(cable.Cadre, (TCadreDefCable{{1200, 500}, TSens::gauche, true, true}));
    // The dimensions 100, 200, 300 and 400 of the block are shown as 1 to 4 mm, at a hundred units
    // to the millimetre.
    EXPECT_EQ(cable.TexteInfo({}, 3), "Nb de brins: 5, A=1mm, B=2mm, C=3mm, D=4mm, droite");
    EXPECT_EQ(cable.TexteInfo("F2", 5), "F2: W7 ( L-N )");
    EXPECT_EQ(cable.Champ[1],
              (TChamp{"#1#SECTION", {1, 2}, true, {.Haut = 200, .Color = {}}, alignRight}));
    EXPECT_TRUE(cable.Brin.Option_TexteSurEllipse && !cable.Brin.Visible);
    EXPECT_EQ(test::writtenBlock(cable), shieldedCable);
    // A section heading holds two of these marks. The full block has four headings and so eight
    // marks, while a default cable writes just two headings.
    EXPECT_EQ(test::writtenBlock(TDefCable()).count(u'¤'), 4);
}

TEST(CableFile, ReadsOldProductsAndRefusesAnAbsurdFan)
{
    // The first line has a class but no code and is dropped. The second has no quantity in this
    // old form and gets 1.
    EXPECT_EQ(test::readBlock<TDefCable>("¤#RefBaseData¤\nCable··\nCable·R2V·\n").LPd,
              (TListNewProduitData{{"Cable", "R2V", 1}}));
    // The number of cores in the fan is replaced by two thousand million. Reading must stop with
    // an error before such a count is used to build anything.
    EXPECT_THROW(
        test::readBlock<TDefCable>(QString(shieldedCable).replace("\n5·2·", "\n2000000000·2·")),
        FormatError);
}

TEST(CablePlacement, TheFrameStandsBeyondTheFirstEnd)
{
    // The four directions of the segment are covered. The frame lies on the side away from A2: a
    // cable that runs to the right has its frame on the left.
    for (const auto& [end, side, designator, firstField, core] :
         {std::tuple(TPoint{1000, 0}, TSens::gauche, TPoint{-900, -150}, TPoint{0, 400},
                     TPoint{250, 0}),
          std::tuple(TPoint{-1000, 0}, TSens::droite, TPoint{900, -150}, TPoint{0, 400},
                     TPoint{-250, 0}),
          std::tuple(TPoint{0, 1000}, TSens::haut, TPoint{-150, -900}, TPoint{400, -1800},
                     TPoint{0, 250}),
          std::tuple(TPoint{0, -1000}, TSens::bas, TPoint{-150, 900}, TPoint{400, 0},
                     TPoint{0, -250})}) {
        TDefCable cable = drawn({}, end, "1-2-3");
        EXPECT_EQ(cable.Cadre.Orientation, side);
        EXPECT_EQ(cable.PositionRepere(), designator);
        // Fields follow each other every 300 units, so the third is two steps, or 600, below the
        // first.
        EXPECT_EQ(cable.Champ[3].Pos, (firstField + TPoint{0, 600}));
        EXPECT_EQ(cable.LBrinC[0].Pos, core);

        CouperAuDernierBrin(cable);
        // Three cores divide the 1000 units into four equal parts, at 250, 500 and 750. Cutting at
        // the last core leaves 750, and lengthening to 1000 keeps the direction and gives the old
        // end back.
        EXPECT_EQ(cable.A2, core + core + core);
        cable.ModifierLongueur(1000);
        EXPECT_EQ(cable.A2, end);
    }
}

TEST(CablePlacement, TheCoresOfAFanLieOnItsTeeth)
{
    TDefCable cable = drawn({0, 0}, {2000, 0}, "1-2-3-4", TTypeDefCable::tdc_AvecES);
    cable.Dimension.C = 500;
    InitPositionBrinCable(cable, false);
    // With a spacing of 500, four cores spread evenly about the axis: -750, -250, 250 and 750.
    // They lie 800 beyond the end of the segment.
    EXPECT_EQ(corePositions(cable), (Points{{2800, -750}, {2800, -250}, {2800, 250}, {2800, 750}}));
    EXPECT_EQ(std::get<cable_shape::Pad>(cableShapes(cable).back()).centre, (TPoint{3200, 750}));
    EXPECT_EQ(cable.CalculerTaille(), (TTaille{-1000, -750, 3200, 750}));

    cable.Dimension.PosCable = TSens::bas;
    cable.Tourner({}, -90);
    InitPositionBrinCable(cable, false);
    EXPECT_EQ(cable.Dimension.PosCable, TSens::gauche);
    // The fan now lies to one side of the axis, so core 0 is three steps of 500 away, at -1500.
    // The end has turned to -2000, and the same 800 beyond it gives -2800.
    EXPECT_EQ(cable.LBrinC[0].Pos, (TPoint{-1500, -2800}));
}

TEST(CableDrawing, OnlyWhatFitsTheSegmentIsDrawn)
{
    using enum TTypeDefCable;
    EXPECT_EQ(cableShapes(drawn({}, {1000, 700})).size(), 1U);
    // A slanted segment can carry the plain line, but the rectangle is not drawn on it.
    EXPECT_TRUE(cableShapes(drawn({}, {1000, 700}, {}, tdc_simple_rectangle)).empty());
    EXPECT_TRUE(cableShapes(drawn({}, {1000, 0}, {}, tdc_simple_futur1)).empty());

    const TDefCable shielded = drawn({}, {1000, 0}, "1", tdc_blinde_Ellipse);
    EXPECT_EQ(std::get<cable_shape::Shield>(cableShapes(shielded)[0]).box,
              (TTaille{0, -300, 1300, 300}));
    EXPECT_EQ(coreMarks(shielded)[0].textAnchor, (TPoint{600, -550}));
}

TEST(CableCores, ANotationRenamesTheCoresThatExist)
{
    TDefCable cable = drawn({}, {1000, 0}, "1-2-3");
    ModifierNotationBrin(cable, "A-B");
    // There are still three cores, so the shorter notation renames two and the third gets a
    // number, here 2. A longer one does not add a core: in the next call D is dropped.
    EXPECT_EQ(cable.Brin.Notation, "A-B-2");
    ModifierNotationBrin(cable, "12-B-C-D");
    EXPECT_EQ(cable.Brin.Notation, "12-B-C");
    EXPECT_EQ(DebutNotationIsNombre(cable), 12);

    ChercherRemplacer(cable, [](QString text) { return text.replace("1", "9"); });
    EXPECT_EQ(cable.Repere.Text + cable.LBrinC[0].Texte, "W992");
}

TEST(CableCores, FollowTheWiresUnderTheSegment)
{
    // One wire crosses the segment and the other only starts at its end point. Both count as being
    // under the cable.
    const TFilBus first({200, -500}, {200, 900}, 0);
    const TFilBus last({1000, 0}, {1000, 900}, 0);
    TDefCable cable = drawn({}, {1000, 0}, "PE");
    EXPECT_EQ(
        RepositionnerBrin(cable, {&first, &last}),
        "Câble ( définition ) W1: \r\rNombre de brin(s) ajouté(s): 1\rNouvelle notation: PE-2");
    EXPECT_EQ(corePositions(cable), (Points{{200, 0}, {1000, 0}}));
    EXPECT_EQ(BrinDessous(cable, last), &cable.LBrinC[1]);
    // The point is 400 from either core, and on a tie the lower index is returned.
    EXPECT_EQ(BrinLePlusProche(cable.LBrinC, {600, 0}), 0);
    // A wire that runs along the segment has no single crossing point and does not count.
    EXPECT_FALSE(FilDessous(cable, TFilBus({0, 0}, {900, 0}, 0)));
    EXPECT_FALSE(FilDessous(cable, TFilBus(last.A1, last.A2, 1)));

    EXPECT_TRUE(RepositionnerBrin(cable, {&last}).contains("supprimé(s): 1"));
    // One wire for one core changes no count: the core may move, but the message stays empty.
    EXPECT_EQ(RepositionnerBrin(cable, {&first}), "");
}

} // namespace
} // namespace quimbel
