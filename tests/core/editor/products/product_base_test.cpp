/*
 * Checks how product links in a symbol's texts are resolved against a SQLite product base. The
 * fixture writes a base with two product classes and a symbol that refers to one product of each;
 * TexteBDD() then turns a link such as "#1#CODE" into the column's value or into an error text.
 * ProductBase keeps what it has read until refresh(), so changes made through another connection
 * show up late. Faults of the base itself arrive as Error exceptions naming the file, whereas a
 * link that cannot be resolved becomes text on the drawing.
 */
#include "core/editor/products/product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "core/model/symbol/operations/products.h"
#include "core/model/symbol/symbol.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

/// Every column of a product class, in text; the code and the description say which product.
void addClass(Database& base, const QString& productClass, const QString& code,
              const QString& description)
{
    std::vector<ColumnDefinition> columns;
    QVariantList row;
    for (const QStringView name : productColumnNames) {
        columns.push_back({name.toString(), "VarChar(255)"});
        row.append(QString());
    }
    // Relies on the code and the description being the first two names in productColumnNames. The
    // other columns stay empty strings.
    row[0] = code;
    row[1] = description;
    base.createTable(productClass, columns);
    base.insert(productClass, row);
}

class ProductLinks : public testing::Test {
protected:
    ProductLinks()
    {
        // The connection is local, so it is closed again before the test body opens the same file.
        const auto base = createDatabase(path);
        addClass(*base, "RELAIS", "KA12", "Relais 4 contacts");
        addClass(*base, "MOTEURS", "M-4", "Moteur 4 kW");
        // The second code is written in small letters while the base holds "M-4". The lookup must
        // still find it, and the CODE column shows the base's spelling.
        symbol.LPd = {{"RELAIS", "KA12"}, {"MOTEURS", "m-4"}};
    }

    const QString path = test::scratchPath("produits.sqlite");
    TSymbole symbol;
};

TEST_F(ProductLinks, EachProductOfASymbolShowsItsValueOrItsOwnError)
{
    const ProductBase products(fileConnectionString(path));
    // Products count from 1, so with two of them both #0# and #3# are out of range. Column names
    // ignore letter case, and "#1#2#CODE" fails because it has one number too many.
    const std::pair<QString, QString> cases[] = {{"#1#DESCRIPTION", "Relais 4 contacts"},
                                                 {"#2#description", "Moteur 4 kW"},
                                                 {"#2#CODE", "M-4"},
                                                 {"#3#DESCRIPTION", "Erreur(Numéro produit)"},
                                                 {"#0#CODE", "Erreur(Numéro produit)"},
                                                 {"#1#PRIX", "Erreur(Nom colonne)"},
                                                 {"#1#2#CODE", "Erreur(Codage)"}};
    for (const auto& [link, shown] : cases)
        EXPECT_EQ(TexteBDD(symbol, link, &products), shown) << qPrintable(link);

    // A link can also be stored in a field of the symbol, and ChampBDD() resolves it from there by
    // the field's index.
    symbol.Champ[3].Text = "#1#DESCRIPTION";
    EXPECT_EQ(ChampBDD(symbol, 3, &products), "Relais 4 contacts");
    symbol.LPd[1].Classe = "POMPES";
    EXPECT_EQ(TexteBDD(symbol, "#2#CODE", &products), "Erreur(Classe)");

    // A document's link codes name nothing that the base does not have.
    symbol.LPd[1] = {"RELAIS]; DROP TABLE [RELAIS", "KA12"};
    EXPECT_EQ(TexteBDD(symbol, "#2#CODE", &products), "Erreur(Classe)");
    // Compared as a plain value this code matches no product. Spliced into the query, its
    // condition would be true for each row and the relay's description would appear.
    symbol.LPd[1] = {"relais", "' OR 1=1 --"};
    EXPECT_NE(TexteBDD(symbol, "#2#DESCRIPTION", &products), "Relais 4 contacts");
    // Opened anew, so the count comes from the file and not from anything already read: the table
    // is still there with its one row.
    EXPECT_EQ(openDatabase(fileConnectionString(path))->read("RELAIS").rows.size(), 1u);
}

TEST_F(ProductLinks, ARepaintShowsWhatWasReadUntilTheBaseIsReadAgain)
{
    ProductBase products(fileConnectionString(path));
    EXPECT_EQ(TexteBDD(symbol, "#1#DESCRIPTION", &products), "Relais 4 contacts");

    // A second connection replaces the table behind the back of the first, with the same code and
    // a new description.
    const auto elsewhere = openDatabase(fileConnectionString(path));
    elsewhere->dropTable("RELAIS");
    addClass(*elsewhere, "RELAIS", "KA12", "Relais 2 contacts");
    EXPECT_EQ(TexteBDD(symbol, "#1#DESCRIPTION", &products), "Relais 4 contacts");

    products.refresh();
    EXPECT_EQ(TexteBDD(symbol, "#1#DESCRIPTION", &products), "Relais 2 contacts");
}

TEST_F(ProductLinks, ATableOfAnotherProgramIsRefusedByNameOfItsFile)
{
    // The table has no CODE column, so it cannot be a product class even though its name can be
    // asked for.
    openDatabase(fileConnectionString(path))->createTable("CLIENTS", {{"NOM", "VarChar(70)"}});
    const ProductBase products(fileConnectionString(path));
    try {
        products.products("CLIENTS");
        // Reached only if nothing was thrown, since a missing exception would otherwise let the
        // test pass.
        ADD_FAILURE();
    } catch (const Error& error) {
        EXPECT_EQ(error.message(), path + ": Champ 'CODE' non trouvé");
    }
    symbol.LPd = {{"CLIENTS", "KA12"}};
    // The same table met through a link gives an error text instead of an exception, so a repaint
    // can go on.
    EXPECT_EQ(TexteBDD(symbol, "#1#DESCRIPTION", &products), "Erreur(Code)");
}

TEST(ProductBases, ADamagedFileIsRefusedByNameWhenItIsOpened)
{
    const QString whole = test::scratchPath("complète.sqlite");
    QFile::remove(whole);
    // The temporary connection ends with this statement, so the file is complete when its bytes
    // are read below.
    addClass(*createDatabase(whole), "RELAIS", "KA12", "Relais 4 contacts");
    const QByteArray sqlite = readFile(whole);
    // Its tables would otherwise be none, and the base said to be working.
    for (const int kept : {100, 1024}) {
        const QString path = test::scratchPath(QString("tronquée-%1.sqlite").arg(kept));
        // Keeps the first 100 and then the first 1024 bytes, so two different cuts are tried, each
        // under a file name of its own.
        writeFileAtomically(path, sqlite.left(kept));
        try {
            // The constructor itself must throw; nothing is read from the base afterwards that
            // could reveal the damage later.
            const ProductBase base(fileConnectionString(path));
            ADD_FAILURE() << kept;
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(path)) << qPrintable(error.message());
        }
    }
}

} // namespace
} // namespace quimbel
