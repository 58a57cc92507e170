/*
 * Checks how a cable reads values from a product base through links written in its fields, and how
 * cables are grouped for quantities. A link names a product by its number in LPd, optionally a
 * table, and a column. The lookup checks the table, then the column, then the product code, and
 * the step that fails decides the error text. A small base held in memory stands for the real one.
 */
#include "core/model/cable/cable_links.h"
#include "core/model/cable/cable_quantities.h"
#include "core/model/product/cable_lookup.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// The table "Cable" holds the one cable "R2V".
class OneCableBase : public CableLookup {
public:
    bool reachable = true;

    QString NomTableCable() const override { return "Cable"; }
    QString notationColumn() const override { return "NOTATION"; }
    bool UseMemeBaseZVB() const override { return false; }
    std::optional<QString> value(const QString&, const QString&, int) const override { return {}; }

    bool hasClass(const QString& table) const override
    {
        if (!reachable)
            throw Error("Serveur absent");
        return table == "Cable";
    }

    bool hasColumn(const QString&, const QString& column) const override
    {
        return column == "NOTATION" || column == "SECTION";
    }

    std::optional<QString> namedValue(const QString& table, const QString& code,
                                      const QString& column) const override
    {
        // Fails the test when a value is asked for from a table or column that the base does not
        // have, so names taken from a field must be checked before they get here.
        EXPECT_TRUE(hasClass(table) && hasColumn(table, column));
        return code == "R2V" ? std::optional<QString>(column == "SECTION" ? "1.5" : "L-N-PE")
                             : std::nullopt;
    }
};

TEST(CableLinks, AFieldShowsItsValueOrItsOwnError)
{
    TDefCable cable;
    // Product 1 has no class and falls back to the table Cable. Product 2 has an unknown code and
    // product 3 an unknown class, yet a link can replace that class: #3#Cable#SECTION reads 1.5.
    cable.LPd = {{"", "R2V"}, {"Cable", "H07"}, {"Moteur", "R2V"}};
    const OneCableBase base;
    for (const auto& [link, shown] : std::initializer_list<std::pair<const char*, const char*>>{
             {"#1#SECTION", "1.5"},
             {"#3#Cable#SECTION", "1.5"},
             {"#2#SECTION", "Erreur(Code)"},
             {"#3#SECTION", "Erreur(Classe)"},
             {"#1#Cable;DROP#SECTION", "Erreur(Classe)"},
             {"#1#Cable#*", "Erreur(Nom colonne)"},
             {"#10#SECTION", "Erreur(Numéro produit)"},
             {"#1#a#b#c", "Erreur(Codage)"}}) {
        cable.Champ[6].Text = link;
        EXPECT_TRUE(IsChampBDD(cable, 6)) << link;
        EXPECT_EQ(ChampBDD(cable, 6, &base), shown) << link;
    }
    // These stay plain text: nothing follows the number, the number is zero, it has a leading
    // zero, or it has three digits.
    for (const char* text : {"#1#", "#0#A", "#01#A", "#100#A"}) {
        cable.Champ[1].Text = text;
        EXPECT_FALSE(IsChampBDD(cable, 1)) << text;
    }
}

TEST(CableLinks, TheNotationComesFromTheMainProduct)
{
    TDefCable cable;
    OneCableBase base;
    EXPECT_EQ(NotationBDD(cable, nullptr).error, "Produit 1 non défini");
    cable.LPd = {{"Cable", "H07"}};
    // With a product but no base, the result is empty and carries no error. The missing product
    // above is reported even without a base.
    EXPECT_EQ(NotationBDD(cable, nullptr), NotationResult());
    EXPECT_EQ(NotationBDD(cable, &base).error, "Cable/H07: Produit non trouvé");
    cable.LPd = {{"Cable", "R2V"}};
    EXPECT_EQ(NotationBDD(cable, &base), (NotationResult{"L-N-PE", {}}));

    base.reachable = false;
    cable.Champ[1].Text = "#1#SECTION";
    EXPECT_EQ(NotationBDD(cable, &base).error, "Erreur(Connexion base): Serveur absent");
    // The field shows the short error alone, while the notation result also carries the message of
    // the exception.
    EXPECT_EQ(ChampBDD(cable, 1, &base), "Erreur(Connexion base)");
}

TEST(CableQuantities, GroupByAllProductsOrByTheFirst)
{
    TDefCable bare;
    TDefCable withGland;
    bare.LPd = {{"Cable", "R2V"}};
    withGland.LPd = {{"Cable", "r2v"}, {"PE", "M20"}};
    const Selection<const TDefCable> cables{&bare, &withGland};
    // By symbol, the whole product list is compared, and the gland keeps the two cables apart. By
    // product only the first one counts, and r2v equals R2V, so one cable stands for both.
    EXPECT_EQ(FiltrerPourQuantite(cables, 9, TModeGroupement::mgSymbole), cables);
    EXPECT_EQ(FiltrerPourQuantite(cables, 9, TModeGroupement::mgProduit).size(), 1U);
    EXPECT_EQ(NbQuantite(cables, 9, "CableR2V", TModeGroupement::mgProduit), 2);
}

} // namespace
} // namespace quimbel
