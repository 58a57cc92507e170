/*
 * Checks the three upkeep operations on a product base: bringing an old layout to the standard
 * columns, creating a blank base and updating one base from another. Each test works on new SQLite
 * files and reads the outcome back through the base, the sqlite3 program or the journal. The
 * journal is shared and gathers messages, so it is emptied before an operation whose messages are
 * looked for; otherwise an older message could satisfy the check.
 */
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "product_database/base/base_fixture.h"
#include "product_database/base/base_transform.h"
#include "product_database/base/base_update.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"

#include <gtest/gtest.h>

namespace quimbel::dusquel {

namespace {

/// The layout of bases made before the cabinet view: a label and a date of their own names,
/// prices as texts, a column that the suite never read.
void addOldTable(Database& base, const QString& name)
{
    base.createTable(name, {{"CODE", "VarChar(50)", true},
                            {"LIBELLE", "VarChar(100)"},
                            {"FABRICANT", "VarChar(50)"},
                            {"PRIXHT", "VarChar(20)"},
                            {"DATE", "VarChar(20)"},
                            {"STOCK", "integer"}});
    // The price of KA1 is a text with a decimal comma and must become the number 12.5. That of KA2
    // is empty and must become null, not zero.
    base.insert(name, {"KA1", "Relais 24 V", "Schn", "12,50", "01/02/2003", 4});
    base.insert(name, {"KA2", "Relais 48 V", "Schn", "", "02/02/2003", 7});
}

// The journal page is HTML, so the text is escaped before it is searched for; a message with a
// special character would not be found otherwise.
bool journalSays(const QString& text)
{
    return journal().page().contains(EchapperHTML(text));
}

TProduit product(const QString& code, const QString& description, const QString& date,
                 double price = 1)
{
    TProduit made;
    made.Code = code;
    made.Description = description;
    made.Date = date;
    made.PrixHT = price;
    return made;
}

} // namespace

TEST(BaseTransform, GivesEveryClassTheStandardColumnsAndCopiesLabelsDatesAndPrices)
{
    const auto base = test::freshBase("ancienne.sqlite");
    addOldTable(*base, "RELAIS");
    addOldTable(*base, "BORNES");
    // XXX_TEMP must be dropped by the transformation, while xxx_garde, which begins the same way
    // but for case, must be kept.
    addOldTable(*base, "XXX_TEMP");
    base->createTable("xxx_garde", {{"CODE", "VarChar(50)"}});
    EXPECT_TRUE(BaseAncienne(*base));

    journal().EffacerTout();
    JournalDebutOperation("transformation");
    // With the default options the extra column STOCK is dropped, and the journal says so by name.
    ASSERT_TRUE(TransformerBase(*base, {}, {"STOCK"}));

    EXPECT_FALSE(base->findTable("XXX_TEMP"));
    EXPECT_TRUE(base->findTable("xxx_garde"));
    for (const QString table : {"RELAIS", "BORNES"}) {
        const DataTable rebuilt = base->read(table);
        // The six old columns become the 16 standard ones: LIBELLE is renamed and STOCK is gone.
        ASSERT_EQ(rebuilt.columns.size(), 16) << table.toStdString();
        EXPECT_FALSE(rebuilt.columnIndex(u"LIBELLE"));
        const std::vector<TProduit> products = readProducts(rebuilt);
        ASSERT_EQ(products.size(), 2);
        EXPECT_EQ(products[0].Description, "Relais 24 V");
        EXPECT_EQ(products[0].Date, "01/02/2003");
        EXPECT_EQ(products[0].PrixHT, 12.5);
    }
    // One line for each row: the price of KA1 is stored as a number, and the empty one of KA2 as
    // null.
    EXPECT_EQ(test::sqliteShell(base->source(), "SELECT typeof(PRIXHT) FROM RELAIS"), "real\nnull");
    // A class that had no description gets its own name as one. The lookup ignores case: XXX_GARDE
    // finds the description of xxx_garde.
    EXPECT_EQ(DescriptionClasse(*base, standardClassTable, "RELAIS"), "RELAIS");
    EXPECT_EQ(DescriptionClasse(*base, standardClassTable, "XXX_GARDE"), "xxx_garde");
    EXPECT_FALSE(BaseAncienne(*base));
    EXPECT_TRUE(journalSays("Colonne concernée: STOCK"));
    EXPECT_TRUE(journalSays("STOCK: Colonne supprimée"));
    EXPECT_TRUE(journalSays("LIBELLE: Colonne renommée"));
}

TEST(BaseTransform, KeepsExtraColumnsWhenAskedAndLeavesAFailedTableAsItWas)
{
    const auto base = test::freshBase("extra.sqlite");
    addOldTable(*base, "RELAIS");
    // Two rows whose codes differ only in case cannot both keep the new key.
    base->createTable("DOUBLE", {{"CODE", "VarChar(50)"}, {"LIBELLE", "VarChar(50)"}});
    base->insert("DOUBLE", {"k1", "un"});
    base->insert("DOUBLE", {"k1", "deux"});

    TransformOptions options;
    options.dropExtraColumns = false;
    journal().EffacerTout();
    JournalDebutOperation("transformation");
    ASSERT_TRUE(TransformerBase(*base, options, {}));

    const DataTable relays = base->read("RELAIS");
    // The 16 standard columns and the STOCK that was kept. Its values come along too: the 7 below
    // is that of KA2.
    EXPECT_EQ(relays.columns.size(), 17);
    ASSERT_TRUE(relays.columnIndex(u"STOCK"));
    EXPECT_EQ(relays.rows[1][*relays.columnIndex(u"STOCK")].toInt(), 7);

    // One table that fails does not stop the others: the call still returns true and RELAIS is
    // rebuilt, while DOUBLE keeps its two columns and both rows. The failure is told in the
    // journal alone.
    const DataTable untouched = base->read("DOUBLE");
    EXPECT_EQ(untouched.columns, QStringList({"CODE", "LIBELLE"}));
    EXPECT_EQ(untouched.rows.size(), 2);
    EXPECT_TRUE(journalSays("DOUBLE: Echec de la transformation de la table"));
    EXPECT_EQ(DescriptionClasse(*base, standardClassTable, "DOUBLE"), "DOUBLE");
}

TEST(BaseCreation, MakesTheEightGenericClassesAfterDroppingWhatWasThere)
{
    const auto base = test::freshBase("vierge.sqlite");
    addOldTable(*base, "VIEUX");
    journal().EffacerTout();
    ASSERT_TRUE(CreerBaseVierge(*base));
    // Creation starts from nothing: the table that was there is dropped, with its products.
    EXPECT_FALSE(base->findTable("VIEUX"));
    EXPECT_EQ(classesOf(base->tables()).size(), 8);
    EXPECT_EQ(DescriptionClasse(*base, standardClassTable, "DISJ_DECLENCHEUR"),
              "Déclencheur pour disjoncteur");
    EXPECT_EQ(base->read("SECTIONNEUR").columns.size(), 16);
}

// Two bases that differ in chosen ways. KA1 has the same date in both, with another spelling in
// the source; KA2 is one day newer in the source; KA3 and the whole class BORNES exist only there.
// An update should thus add KA3, BORNES and its product X1, refresh KA2 and leave KA1 alone.
class BaseUpdate : public testing::Test {
protected:
    BaseUpdate()
        : active_(test::freshBase("active.sqlite")), source_(test::freshBase("source.sqlite"))
    {
        CreerBaseVierge(*active_);
        CreerBaseVierge(*source_);
        AjouterProduit(*active_, "RELAIS", product("KA1", "Relais", "01/01/2020", 10));
        AjouterProduit(*active_, "RELAIS", product("KA2", "Ancien", "01/01/2020"));
        AjouterProduit(*source_, "RELAIS", product("ka1", "RELAIS", "01/01/2020", 10));
        AjouterProduit(*source_, "RELAIS", product("KA2", "Nouveau", "02/01/2020", 20));
        AjouterProduit(*source_, "RELAIS", product("KA3", "Ajouté", ""));
        CreerClasse(*source_, standardClassTable, "BORNES", "Bornes à vis");
        AjouterProduit(*source_, "BORNES", product("X1", "Borne", "01/01/2020"));
        // The journal is emptied last, so that messages from filling the bases do not count as
        // those of the update.
        journal().EffacerTout();
        JournalDebutOperation("mise à jour");
    }

    std::unique_ptr<Database> active_;
    std::unique_ptr<Database> source_;
};

TEST_F(BaseUpdate, AddsTablesAndProductsRefreshesNewerOnesAndChangesNothingTheSecondTime)
{
    const UpdateResult first = MettreAJourBase(*active_, *source_, {}, standardClassTable);
    ASSERT_TRUE(first.written) << journal().page().toStdString();
    EXPECT_EQ(first.newTables, 1);
    EXPECT_EQ(first.newTableNames, QStringList{"BORNES"});
    // KA3 in a table that was there, and X1 in the new table BORNES. The one updated product is
    // KA2, whose source date is later.
    EXPECT_EQ(first.newProducts, 2);
    EXPECT_EQ(first.updatedProducts, 1);
    EXPECT_EQ(DescriptionClasse(*active_, standardClassTable, "BORNES"), "Bornes à vis");
    EXPECT_EQ(ChercherProduit(*active_, "RELAIS", "KA2")->PrixHT, 20);
    // The source writes this code as ka1. It is matched without regard to case, and the active
    // base keeps its own spelling.
    EXPECT_EQ(ChercherProduit(*active_, "RELAIS", "KA1")->Code, "KA1");
    // KA3 has no date in the source and is given one when it is added.
    EXPECT_FALSE(ChercherProduit(*active_, "RELAIS", "KA3")->Date.isEmpty());

    // The same update again finds nothing to do, so the dates written the first time do not make a
    // product look older than its source.
    const UpdateResult second = MettreAJourBase(*active_, *source_, {}, standardClassTable);
    EXPECT_EQ(second.newTables + second.newProducts + second.updatedProducts, 0);
}

TEST_F(BaseUpdate, ReportsUnreadableDatesAndSkipsTablesItMayNotCreate)
{
    // This date cannot be read, so it cannot be shown to be older than 2030. The product is then
    // kept as it is and the journal reports it.
    AjouterProduit(*active_, "DIVERS", product("D1", "Divers", "pas une date"));
    AjouterProduit(*source_, "DIVERS", product("D1", "Divers neuf", "01/01/2030"));
    UpdateOptions options;
    options.createTables = false;
    const UpdateResult result = MettreAJourBase(*active_, *source_, options, standardClassTable);
    EXPECT_EQ(result.newTables, 0);
    EXPECT_FALSE(active_->findTable("BORNES"));
    EXPECT_TRUE(journalSays("BORNES: Cette table n'est pas ajoutée"));
    EXPECT_TRUE(journalSays("Comparaison des dates impossible"));
    EXPECT_EQ(ChercherProduit(*active_, "DIVERS", "D1")->Description, "Divers");
}

TEST_F(BaseUpdate, AFailedWriteLeavesTheActiveBaseAsItWas)
{
    // The last table of the source cannot be read as products, once the others are written.
    active_->createTable("BORNES_", {{"CODE", "integer"}});
    // A new product in a table handled before the failing one, so that there is something to take
    // back.
    source_->insert("RELAIS", product("KA9", "Neuf", "01/01/2020").SQL_valeur());
    // The table exists in both bases, so it is not a new one to add, and its single column is not
    // enough to make products of.
    source_->createTable("BORNES_", {{"CODE", "integer"}});
    const UpdateResult result = MettreAJourBase(*active_, *source_, {}, standardClassTable);
    EXPECT_FALSE(result.written);
    // The update is kept whole or not at all: KA9 is gone again, and KA2 has its old description
    // although the source had a newer one.
    EXPECT_FALSE(ChercherProduit(*active_, "RELAIS", "KA9"));
    EXPECT_EQ(ChercherProduit(*active_, "RELAIS", "KA2")->Description, "Ancien");
    EXPECT_GT(ErreurJournal.Nombre.Fatale, 0);
}

} // namespace quimbel::dusquel
