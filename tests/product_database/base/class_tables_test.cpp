/*
 * Vets class names and edits class tables and products through their real functions, then reads
 * the outcome back. The name tests script the answers to the warnings and need no database. The
 * others start from a new SQLite file, change it through a Database and check it either through
 * the same object or with SQL run on its path. Creation and lookup come before deletion in each
 * test, since the later steps rely on the rows left by the earlier ones.
 */
#include "core/editor/products/new_product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "product_database/base/base_fixture.h"
#include "product_database/base/class_name_check.h"
#include "product_database/base/class_tables.h"
#include "product_database/base/product_edits.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"

#include <gtest/gtest.h>

namespace quimbel::dusquel {

namespace {

// Removes what an earlier run left under this name, then opens the new base by the connection
// string that CreerBaseAccess puts in the options.
std::unique_ptr<Database> productBase(const QString& name)
{
    const QString path = test::scratchPath(name);
    QFile::remove(path);
    TOptionZVBProduit options;
    QString error;
    EXPECT_TRUE(CreerBaseAccess(path, error, options)) << error.toStdString();
    return openDatabase(options.ConnectionString);
}

} // namespace

TEST(ClassName, RefusesWhatWouldBreakAStatement)
{
    // Brackets, the group of dash, parentheses and colon, and the remaining characters each have
    // their own warning. The last row gives only "caract", which fits both of the warnings about
    // characters.
    const struct {
        QString name;
        QString warning;
    } refused[] = {
        {"", "Un nom de classe ne peut être vide."},
        {"[X]", "L'utilisation des crochets ( [,] ) est interdite,"},
        {"A-B", "Ce nom contient des caractères interdits."},
        {"A(B)", "Ce nom contient des caractères interdits."},
        {"A:B", "Ce nom contient des caractères interdits."},
        {"A.B", "Ce nom contient des caractères non autorisés."},
        {"Relé", "Ce nom contient des caractères non autorisés."},
        {"A\";DROP", "Ce nom contient des caractères non autorisés."},
        {QString("A") + QChar(0xB7), "caract"},
    };
    for (const auto& [name, warning] : refused) {
        ScriptedMessages messages;
        messages.expect(warning);
        // VerifierNomClasse may rewrite the name it is given, so it needs a variable of its own
        // and not the constant table entry.
        QString typed = name;
        EXPECT_FALSE(VerifierNomClasse(typed, "Détail", {})) << name.toStdString();
    }
}

TEST(ClassName, ProposesUnderscoresAndWarnsOfReservedWordsAndEmptyDetails)
{
    QString spaced = "Relais 2";
    {
        ScriptedMessages messages;
        messages.expect("Nom modifié: RELAIS_2", Answer::Yes);
        EXPECT_TRUE(VerifierNomClasse(spaced, "Relais", {}));
    }
    // Accepting the proposal rewrites the caller's string: the space becomes an underscore and the
    // letters become capitals.
    EXPECT_EQ(spaced, "RELAIS_2");

    // The reserved list holds "SELECT", so the lower-case name shows that the comparison ignores
    // letter case. Answering No ends the check with a refusal.
    QString reserved = "select";
    {
        ScriptedMessages messages;
        messages.expect("Ce mot est un mot réservé du langage SQL,", Answer::No);
        EXPECT_FALSE(VerifierNomClasse(reserved, "x", {"SELECT"}));
    }
    {
        ScriptedMessages messages;
        messages.expect("FORTEMENT déconseillé", Answer::Yes);
        // The empty detail is asked about only after the reserved word has been accepted, so the
        // two answers must be scripted in this order.
        messages.expect("Il est déconseillé de laisser le nom détaillé vide.", Answer::Yes);
        EXPECT_TRUE(VerifierNomClasse(reserved, "", {"SELECT"}));
    }
    // A name that needs no correction passes without a question and keeps its mixed case.
    QString mixed = "Relais_Mixte";
    EXPECT_TRUE(VerifierNomClasse(mixed, "Mixte", {}));
    EXPECT_EQ(mixed, "Relais_Mixte");
}

TEST(ClassTables, ANewClassIsListedInCapitalsWithTheSixteenStandardColumns)
{
    const auto base = productBase("classes.sqlite");
    CreerClasse(*base, "ZV_TABLECLASSE", "Bornes", "Bornes à vis");
    EXPECT_EQ(DescriptionClasse(*base, "ZV_TABLECLASSE", "BORNES"), "Bornes à vis");
    EXPECT_TRUE(base->findTable("Bornes"));
    const DataTable created = base->read("Bornes");
    // Stops here on a wrong count, because the loop below indexes sixteen columns.
    ASSERT_EQ(created.columns.size(), 16);
    for (int column = 0; column < 16; ++column)
        EXPECT_EQ(created.columns[column], productColumnNames[column]);
    EXPECT_FALSE(BaseAncienne(*base));

    // The class table lists it already: nothing of the second attempt stays.
    EXPECT_THROW(CreerClasse(*base, "ZV_TABLECLASSE", "RELAIS", "Relais"), Error);
    // The filter matches parts of names, so a single hit also rules out a second table whose name
    // merely contains RELAIS.
    EXPECT_EQ(classesOf(base->tables()).filter("RELAIS", Qt::CaseInsensitive).size(), 1);

    SupprimerClasse(*base, "ZV_TABLECLASSE", "Bornes");
    EXPECT_FALSE(base->findTable("Bornes"));
    EXPECT_TRUE(DescriptionClasse(*base, "ZV_TABLECLASSE", "BORNES").isEmpty());
}

TEST(ClassTables, ClassesAreTheTablesWithoutTheProgramsPrefix)
{
    // The prefix is compared with letter case: "zv_relais" counts as a class, while the bare "ZV_"
    // does not. The input order is kept.
    EXPECT_EQ(classesOf({"ZV_TABLECLASSE", "zv_relais", "RELAIS", "ZV_"}).join(u','),
              "zv_relais,RELAIS");
}

TEST(ProductEdits, StorePricesAsRealsAndChangeOnlyWhatWasEdited)
{
    const auto base = productBase("produits.sqlite");
    TProduit relay;
    relay.Init("dd/mm/yyyy");
    relay.Code = "KA1";
    relay.Description = "Relais d'été";
    relay.PrixHT = 12.5;
    relay.Colisage = 10;
    AjouterProduit(*base, "relais", relay);
    const QString path = base->source();
    // typeof shows how SQLite stored the value, which a price kept as the text "12.5" would not
    // pass.
    EXPECT_EQ(
        test::sqliteShell(path, "SELECT typeof(PRIXHT), PRIXHT, typeof(COLISAGE) FROM RELAIS"),
        "real|12.5|integer");

    // The untouched copy tells ModifierProduit which row to change: KA1 is found by its old code
    // although the edit renames it to KA2.
    TProduit edited = relay;
    edited.PrixHT = 13.25;
    edited.Code = "KA2";
    ModifierProduit(*base, "RELAIS", relay, edited);
    EXPECT_EQ(
        test::sqliteShell(path, "SELECT CODE, typeof(PRIXHT), PRIXHT, DESCRIPTION FROM RELAIS"),
        "KA2|real|13.25|Relais d'été");
    ASSERT_TRUE(ChercherProduit(*base, "RELAIS", "ka2"));
    EXPECT_EQ(TexteProduitTrouve(*ChercherProduit(*base, "RELAIS", "ka2")), "KA2/Relais d'été/");

    // A code that another product has: the key refuses it and nothing of the edit stays.
    AjouterProduit(*base, "RELAIS", relay);
    // KA1 was free again after the rename, so the product just added holds it and moving KA2 onto
    // it must collide.
    TProduit clash = edited;
    clash.Code = "KA1";
    clash.Description = "Autre";
    EXPECT_THROW(ModifierProduit(*base, "RELAIS", edited, clash), Error);
    EXPECT_EQ(ChercherProduit(*base, "RELAIS", "KA2")->Description, "Relais d'été");

    SupprimerProduit(*base, "RELAIS", "KA2");
    EXPECT_FALSE(ChercherProduit(*base, "RELAIS", "KA2"));
}

TEST(ProductEdits, AnAccessBaseRefusesEveryChange)
{
    const QString sample = test::sourcePath("samples/node_modules/mdb/test/fruit.mdb");
    if (!QFile::exists(sample))
        GTEST_SKIP() << "the Access sample is not installed";
    const auto base = openDatabase(fileConnectionString(sample));
    EXPECT_FALSE(base->writable());
    EXPECT_THROW(AjouterProduit(*base, base->tables().front(), TProduit{.Code = "X"}), Error);
}

} // namespace quimbel::dusquel
