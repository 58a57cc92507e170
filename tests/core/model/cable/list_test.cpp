/*
 * Checks what a list of cable definitions works out across its members: free names, cores used
 * twice, sort orders and shared products. Several definitions with the same designator are parts
 * of one cable, so their notations and products are considered together. Most results depend on
 * whether letter case counts, which differs between the methods.
 */
#include "core/model/cable/cable_duplicates.h"
#include "core/model/cable/cable_products.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// Each definition is on the next folio.
TListDefCable cablesOf(std::initializer_list<std::pair<const char*, const char*>> definitions)
{
    TListDefCable cables;
    for (const auto& [designator, notation] : definitions) {
        TDefCable& cable = cables.push_back(TDefCable(cables.size()));
        cable.Repere.Text = designator;
        cable.Brin.Notation = notation;
    }
    return cables;
}

TEST(CableList, NewNamesAvoidThoseInUse)
{
    const TListDefCable cables = cablesOf({{"W1", "1-2"}, {"w1", "3"}, {"W3", ""}, {"W1", "4"}});
    EXPECT_EQ(cables.ChercherNewRepere("W"), "W2");
    // The definition passed in is left out. The other W1 and w1 both count, so case is ignored
    // here.
    EXPECT_EQ(cables.NombreRepere("W1", &cables[0]), 2);
    EXPECT_EQ(cables.ChercherDefCableSurPlusieursFolio(), QStringList{"W1"});

    const auto tooMany = cables.NotationAutomatique("W1", "1-2-3-4-5", 3);
    // W1 already uses 1, 2 and 4. The 3 belongs to w1, which is not counted here, so 3 and 5 are
    // free: too few for three cores, but enough for one.
    EXPECT_EQ(tooMany.notation, "3-5");
    EXPECT_FALSE(tooMany.enough);
    const auto one = cables.NotationAutomatique("W1", "1-2-3-4-5", 1);
    EXPECT_EQ(one.notation, "3");
    EXPECT_TRUE(one.enough);
}

TEST(CableList, FindsTheCoresThatACableNamesTwice)
{
    const TListDefCable cables = cablesOf(
        {{"W10", "1"}, {"W2", ""}, {"W2", "1-pe"}, {"W10", "2"}, {"W5", "1"}, {"W2", "PE-3"}});
    TListDoublonDefCable groups = RemplirListDoublonDefCable(cables);
    // Drops W5, which is defined once. The other two are then sorted by number, so W2 comes before
    // W10.
    NeGarderQueLesDoublons(groups);
    sortByDesignator(groups);
    ASSERT_EQ(groups.size(), 2U);
    // The empty notation of the first W2 adds nothing, not even a separator. The spellings pe and
    // PE count as one core, and both are listed.
    EXPECT_EQ(groups[0].Notation, "1-pe-PE-3");
    EXPECT_EQ(groups[0].doubledCores(), (QStringList{"pe", "PE"}));
    EXPECT_FALSE(groups[1].HasDoublonDansNotation());
    EXPECT_EQ(cables.HasBrinEnDouble("W2"), "pe");
}

TEST(CableList, SortsByDesignatorFieldOrProduct)
{
    TListDefCable cables = cablesOf({{"W10", ""}, {"W2", ""}, {"W3", ""}});
    cables[0].Champ[6].Text = "a";
    cables[1].LPd = {{}, {}, {"Z", "a"}};
    cables[2].LPd = {{}, {}, {"A", "z"}};
    // Code 2 sorts by designator, 16 by field 6, 24 by the class of the third product and 25 by
    // its code. An empty value comes first, so the expected cable is last each time.
    for (const auto& [code, last] :
         {std::pair(2, "W10"), std::pair(24, "W2"), std::pair(16, "W10"), std::pair(25, "W3")}) {
        cables.TrierSelonOrdre(code);
        EXPECT_EQ(cables.back().Repere.Text, last) << code;
    }
}

TEST(CableProducts, AreComparedInAnyOrderAndCopiedAlongTheCable)
{
    TListDefCable cables = cablesOf({{"W1", ""}, {"w1", ""}, {"W2", ""}});
    cables[0].LPd = {{"Cable", "A"}, {"Cable", "B"}};
    EXPECT_FALSE(cables.ProduitsIdentiques(cables[0]));
    // The products go to w1, whose designator matches when case is ignored, and W2 stays empty.
    cables.RecopierProduitData(cables[0]);
    EXPECT_EQ(cables[1].LPd, cables[0].LPd);
    EXPECT_TRUE(cables.ProduitVide("W2"));

    cables[1].LPd = {{"CABLE", "b"}, {"Cable", "A"}};
    EXPECT_TRUE(cables.ProduitsIdentiques(cables[0]));
}

TEST(CableProducts, TheSummaryListsThree)
{
    TDefCable cable;
    cable.LPd = {{"Cable", "A"}, {}, {"Cable", ""}, {}};
    EXPECT_EQ(TextePremierProduit(cable, ','),
              "Produit 1 : Cable, A, Produit 2 : Non utilisé, Produit 3 : Non complet, .../..., "
              "( Nombre total de produits: 4 )\r");
    // The index counts from 0 but the text from 1, so 4 asks for a fifth product, which this cable
    // does not have.
    EXPECT_EQ(TexteProduitSiExiste(cable, 4), "Produit 5: Non valide");
}

} // namespace
} // namespace quimbel
