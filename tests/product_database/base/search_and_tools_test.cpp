/*
 * Checks the product search, the manufacturer tools and the bulk tools on small bases whose
 * contents are known in full. The search is also compared with a plain reading of every product,
 * which gives the expected codes for awkward texts such as wildcards and letters with unusual case
 * forms. Results are compared in order, so the search must follow the order of the classes it is
 * given. The other tools are checked by their counts and by looking products up afterwards.
 */
#include "core/foundation/error.h"
#include "core/foundation/text/number_text.h"
#include "product_database/base/base_fixture.h"
#include "product_database/base/base_transform.h"
#include "product_database/base/bulk_tools.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"
#include "product_database/base/product_search.h"

#include <gtest/gtest.h>

namespace quimbel::dusquel {

namespace {

// Five products in two of the classes that CreerBaseVierge makes. "Schn" occurs in both classes,
// KA3 has no maker, and "abc" appears once in small and once in capital letters, which the tests
// below rely on.
std::unique_ptr<Database> smallBase()
{
    auto base = test::freshBase("outils.sqlite");
    CreerBaseVierge(*base);
    const struct {
        const char* productClass;
        const char* code;
        const char* description;
        const char* maker;
    } rows[] = {
        {"RELAIS", "KA1", "xabcx", "Schn"},     {"RELAIS", "KA2", "ABC", "ABB"},
        {"RELAIS", "KA3", "Contacteur", ""},    {"FUSIBLE", "F1", "Fusible 10 A", "Schn"},
        {"FUSIBLE", "F2", "Cartouche", "Legr"},
    };
    for (const auto& row : rows) {
        TProduit product;
        product.Code = row.code;
        product.Description = row.description;
        product.Fabricant = row.maker;
        AjouterProduit(*base, row.productClass, product);
    }
    return base;
}

} // namespace

TEST(ProductSearch, FindsTheTextInEveryClassWithOrWithoutLetterCase)
{
    const auto base = smallBase();
    const QStringList classes = classesOf(base->tables());
    // With letter case respected, "abc" is found inside "xabcx" but not in "ABC".
    const auto exact = ChercherDansClasses(*base, classes, "abc", false);
    ASSERT_EQ(exact.size(), 1);
    EXPECT_EQ(exact[0].product.Code, "KA1");
    // The occurrence names the column and gives its whole text, not just the part that matched.
    EXPECT_EQ(exact[0].occurrence(), "Description: xabcx");

    const auto folded = ChercherDansClasses(*base, classes, "abc", true);
    ASSERT_EQ(folded.size(), 2);
    EXPECT_EQ(folded[1].product.Code, "KA2");
    // "ABB" is a maker, the third column: a search for it points there.
    const auto makers = ChercherDansClasses(*base, classes, "abb", true);
    ASSERT_EQ(makers.size(), 1);
    EXPECT_EQ(makers[0].column, 2);
    // What would be a wildcard of a statement is a plain character here.
    EXPECT_TRUE(ChercherDansClasses(*base, classes, "%", true).empty());
}

/// What a search finds when every product of every class is read and compared.
std::vector<QString> foundByReadingEverything(const Database& base, const QStringList& classes,
                                              const QString& text, bool ignoreCase)
{
    std::vector<QString> codes;
    for (const QString& productClass : classes) {
        for (const TProduit& product : readProducts(base.read(productClass))) {
            // Uses the product's own comparison, so the search in the base is held to the same
            // idea of a match.
            if (product.Occurence(text, ignoreCase))
                codes.push_back(product.Code);
        }
    }
    return codes;
}

std::vector<QString> codesOf(const std::vector<SearchResult>& results)
{
    std::vector<QString> codes;
    for (const SearchResult& result : results)
        codes.push_back(result.product.Code);
    return codes;
}

TEST(ProductSearch, TheBaseLeavesOutNoProductThatHoldsTheText)
{
    auto base = test::freshBase("recherche.sqlite");
    CreerBaseVierge(*base);
    // More classes than one statement takes, the texts in the last ones.
    constexpr int classCount = 130;
    const QString separator = decimalSeparator();
    // U+212A, the Kelvin sign, folds to "k" and U+017F, the long s, folds to "s". The fifth text
    // is made of characters that have a meaning in SQL patterns.
    const struct {
        const char* description;
        double price;
    } products[] = {
        {"Étau à vis", 1}, {"ÉTAU", 1},        {"Relais \u212Aelvin", 1},
        {"Bo\u017Fse", 1}, {"50% [A]_1\\", 1}, {"Borne", 12.5},
    };
    base->beginTransaction();
    for (int index = 0; index < classCount; ++index) {
        const QString name = "CLASSE_" + QString::number(index);
        CreerClasse(*base, "ZV_TABLECLASSE", name, name);
        if (index < classCount - int(std::size(products)))
            continue;
        // Index 124 takes the first row and index 129 the sixth.
        const auto& row = products[index - (classCount - int(std::size(products)))];
        TProduit product;
        product.Code = "P" + QString::number(index);
        product.Description = QString::fromUtf8(row.description);
        product.PrixHT = row.price;
        AjouterProduit(*base, name, product);
    }
    base->commit();

    const QStringList classes = classesOf(base->tables());
    // "bosse" matches the long s only through case folding, while "bose" lacks a letter and
    // matches nothing. The text built with the separator looks for "2,5" or "2.5" inside the price
    // 12.5, as the system writes decimals.
    const QString searches[] = {"étau", "ÉTAU", "élvi", "kelvin", "bosse", "bose",
                                "50%",  "[a]",  "_1\\", "%",      "a_",    "2" + separator + "5",
                                "-",    "00"};
    for (const QString& text : searches) {
        for (const bool ignoreCase : {true, false}) {
            SCOPED_TRACE(text.toStdString() + (ignoreCase ? ", letter case ignored" : ""));
            EXPECT_EQ(codesOf(ChercherDansClasses(*base, classes, text, ignoreCase)),
                      foundByReadingEverything(*base, classes, text, ignoreCase));
        }
    }
    // A fixed answer beside the comparison, which would also hold if both ways found nothing:
    // class 126 has the third row, the one with the Kelvin sign.
    EXPECT_EQ(codesOf(ChercherDansClasses(*base, classes, "kelvin", true)),
              std::vector<QString>{"P126"});
    // Each class that the base gives has the form asked for, whichever statement it fell in.
    const auto read = base->readRowsHolding(classes, {"CODE", "PRIXHT"}, {"CODE"}, "P12");
    // Classes without a matching row are returned too, as tables that still carry their columns
    // and types.
    ASSERT_EQ(read.size(), std::size_t(classes.size()));
    for (const DataTable& table : read)
        EXPECT_EQ(table.types.size(), std::size_t(table.columns.size()));
}

TEST(ManufacturerTools, ABlankLineOfTheListDeletesNobody)
{
    // A leading slash marks a maker to keep and is taken off the name. Empty lines and lines of
    // blanks go into neither list.
    const ManufacturerList list = lireListeFabricants({"Schn", "", "   ", "/Legr"});
    EXPECT_EQ(list.deleted, QStringList{"Schn"});
    EXPECT_EQ(list.kept, QStringList{"Legr"});

    const auto base = smallBase();
    const QStringList classes = classesOf(base->tables());
    // The two are KA1 and F1, from different classes. KA3, whose maker is empty, must survive.
    EXPECT_EQ(SupprimerFabricants(*base, classes, list.deleted), 2);
    EXPECT_FALSE(ChercherProduit(*base, "RELAIS", "KA1"));
    EXPECT_TRUE(ChercherProduit(*base, "RELAIS", "KA3"));
    EXPECT_TRUE(ChercherProduit(*base, "FUSIBLE", "F2"));
}

TEST(ManufacturerTools, CountMakersInTheOrderFirstMet)
{
    const auto base = smallBase();
    const auto makers = ExtraireFabricants(*base, {"RELAIS", "FUSIBLE"});
    // Each line holds a rank, the maker and its number of products. "Schn" is counted across both
    // classes, and the empty maker gets a line like the others.
    EXPECT_EQ(lignesFabricants(makers),
              QStringList({"1;Schn;2;", "2;ABB;1;", "3;;1;", "4;Legr;1;"}));
}

TEST(BulkTools, CountDateAndFindTheLongestDescription)
{
    const auto base = smallBase();
    const QStringList classes = classesOf(base->tables());
    const BaseCounts counts = CompterProduits(*base, classes);
    // The classes without products count as well: eight tables, of which only two are filled.
    EXPECT_EQ(counts.classes, 8);
    EXPECT_EQ(counts.products, 5);
    EXPECT_EQ(CompterProduits(*base, {}).products, 0);

    // The date is stored as free text, and its apostrophe must get through the statement unharmed.
    ModifierDateProduits(*base, classes, "l'an 01");
    EXPECT_EQ(ChercherProduit(*base, "FUSIBLE", "F1")->Date, "l'an 01");

    const LongestDescription longest = DescriptionLaPlusLongue(*base, classes);
    EXPECT_EQ(longest.table, "FUSIBLE");
    EXPECT_EQ(longest.product.Code, "F1");
    // "Fusible 10 A" has 7 + 1 + 2 + 1 + 1 = 12 characters, ahead of "Contacteur" with 10.
    EXPECT_EQ(longest.length, 12);
    EXPECT_EQ(DescriptionLaPlusLongue(*base, {}).length, 0);
}

} // namespace quimbel::dusquel
