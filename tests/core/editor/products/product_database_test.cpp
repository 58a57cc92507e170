/*
 * Checks how product and cable databases are created, opened, read and described, using SQLite
 * files in the scratch folder. The first tests create a product base and read a stored product
 * back. The cable tests share a fixture with a one-row table, and can also open the permanent
 * bases, which changes the columns that count as usable. The last tests follow a connection string
 * through display, dialog and stored options, where the password must stay hidden.
 */
#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/editor/products/cable_base.h"
#include "core/editor/products/cable_base_report.h"
#include "core/editor/products/database_connection.h"
#include "core/editor/products/new_product_base.h"
#include "core/editor/products/permanent_bases.h"
#include "core/editor/products/product_base.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/settings/ini_file.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/model/product/cable_product.h"
#include "support/foundation/test_environment.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

#include <gtest/gtest.h>

namespace quimbel {

using test::expectDialog;
using test::Ui;

namespace {

// A file left by an earlier run is removed first, because the creation tests depend on whether the
// path exists. A failed removal is ignored, which covers the usual case of no file.
QString freshPath(const QString& name)
{
    const QString path = test::scratchPath(name);
    QFile::remove(path);
    return path;
}

// Reads the raw entry from the options file instead of going through LireOptionZVCCable, so a test
// can see what is really written there.
QString storedConnection(const char* section)
{
    return TCAOIniFile(CheminFichierIni(SettingsFile::Options)).ReadString(section, "stc");
}

} // namespace

TEST(NewProductBase, HoldsTheDefaultClassesAndKeepsWhatIsStoredExactly)
{
    const QString path = freshPath("nouvelle.sqlite");
    TOptionZVBProduit options;
    QString error;
    ASSERT_TRUE(CreerBaseAccess(path, error, options)) << error.toStdString();
    // The options are also an output: a successful creation fills in the connection string and the
    // format, and the rest of the test connects with them.
    EXPECT_EQ(options.ConnectionString, fileConnectionString(path));
    EXPECT_EQ(options.TypeFormatage, TTypeFormatage::tfSQLite);

    ProductBase products(options.ConnectionString);
    EXPECT_EQ(products.classes().join(u','), "CABLE,FUSIBLE,DISJ_DECLENCHEUR,DIVERS,INTERRUPTEUR,"
                                             "RELAIS,TRANSFORMATEUR,SECTIONNEUR");
    // The class is asked for in lower case although it is listed in capitals, so the lookup must
    // ignore case.
    EXPECT_EQ(products.classDescription("ZV_TABLECLASSE", "sectionneur"), "Sectionneur divers");

    // The apostrophe, the accent and the third decimal are what careless quoting, encoding or
    // rounding would spoil; the comparison of whole products below would show it.
    TProduit relay{.Code = "KA1", .Description = "Relais l'été", .PrixHT = 12.345};
    openDatabase(options.ConnectionString)->insert("RELAIS", relay.SQL_valeur());
    // The row goes in through a second connection after the product base was built, so the base is
    // refreshed before the search.
    products.refresh();
    ASSERT_TRUE(products.find("RELAIS", "ka1"));
    EXPECT_EQ(*products.find("RELAIS", "ka1"), relay);

    // A second creation on the same path must fail, and its message must name the file.
    EXPECT_FALSE(CreerBaseAccess(path, error, options));
    EXPECT_TRUE(error.contains(path));
}

TEST(NewProductBase, IsNeverAnAccessFile)
{
    // Starting without the file matters: the last check can then only find one that this call
    // made.
    const QString path = freshPath("nouvelle.mdb");
    TOptionZVBProduit options;
    QString error;
    EXPECT_FALSE(CreerBaseAccess(path, error, options));
    EXPECT_TRUE(error.contains("Une base Access ( .mdb ) ne peut pas être créée"));
    EXPECT_FALSE(QFile::exists(path));
}

TEST(NewProductBase, AHostileClassTableIsRefusedAndLeavesNoFile)
{
    const QString path = freshPath("refusée.sqlite");
    TOptionZVBProduit options;
    // The name closes a bracketed identifier and goes on with a second statement. Creation has to
    // fail with a message that quotes the name, and nothing may remain at the path.
    options.NomTableClasse = "ZV]; DROP TABLE CABLE; --";
    QString error;
    EXPECT_FALSE(CreerBaseAccess(path, error, options));
    EXPECT_TRUE(error.contains(options.NomTableClasse));
    EXPECT_FALSE(QFile::exists(path));
}

// Gives each test a CABLE table with one row, both in a file and as the copy held in table. The
// path has its initializer in the class, so it is set before the constructor body uses it.
class CableBases : public testing::Test {
protected:
    CableBases()
    {
        const auto base = createDatabase(path);
        base->createTable("CABLE", {{"CODE", "VarChar(70)"},
                                    {"PRODUIT", "VarChar(70)"},
                                    {"LIBELLE", "VarChar(255)"},
                                    {"FABRICANT", "VarChar(70)"}});
        base->insert("CABLE", {"H07", "H07RN-F", "Souple 3G1,5", "Nexal"});
        table = base->read("CABLE");
    }
    // The permanent bases are opened by free functions and do not belong to the fixture, so they
    // are closed here to keep them from reaching the next test.
    ~CableBases() override { FermerBasesPermanentes(); }

    // Stores both sets of options before opening, since OuvrirBasesPermanentes is given no
    // connection of its own. Both point at the same file; the flag decides whether cables count as
    // part of the product base. A failed ASSERT leaves only this helper, not the calling test.
    void openPermanentBase(bool sameAsProducts)
    {
        TOptionZVBProduit products;
        products.ConnectionString = fileConnectionString(path);
        products.BasePermanente.Active = true;
        EcrireOptionZVBProduit(products);
        TOptionZVCCable cables;
        cables.ConnectionString = fileConnectionString(path);
        cables.UseMemeBaseZVB = sameAsProducts;
        cables.BasePermanente.Active = true;
        EcrireOptionZVCCable(cables);
        OuvrirBasesPermanentes(true, true);
        ASSERT_TRUE(permanentCableColumns());
    }

    const QString path = freshPath("cables.sqlite");
    DataTable table;
    TProduitDefCable cable;
};

TEST_F(CableBases, WithoutAPermanentBaseTheTableSaysWhichColumnsAreUsable)
{
    // With no column list, fields whose columns are in the table are still read, while Notation,
    // which has no column here, receives the error text instead of staying empty.
    cable.LireDataSet(table, 0, CableColumnNames(), nullptr);
    EXPECT_EQ(cable.Code, "H07");
    EXPECT_EQ(cable.InfoBref(CableSummary::codeDescriptionMaker), "H07 / Souple 3G1,5 / Nexal");
    EXPECT_EQ(cable.Notation, "Erreur(Nom de colonne)");
    // Asking for one column by name is stricter: LIBELLE is in the table, yet without a column
    // list the answer is the error text.
    EXPECT_EQ(TProduitDefCable::LireDataSet(table, 0, "LIBELLE", nullptr),
              "Erreur(Nom de colonne)");
    EXPECT_FALSE(IsColonneCable("LIBELLE"));
    EXPECT_TRUE(ListerColonnesCable("CABLE").isEmpty());

    const QStringList row = TProduitDefCable::LireDataSet(table, 0);
    EXPECT_EQ(row, QStringList({"H07", "H07RN-F", "Souple 3G1,5", "Nexal"}));
    // The word differs from the cell "Souple 3G1,5" in case and covers only its beginning. With
    // true it is found at index 2, counted from zero; with false there is no match.
    EXPECT_EQ(TProduitDefCable::Occurence("souple", true, row), 2);
    EXPECT_EQ(TProduitDefCable::Occurence("souple", false, row), std::nullopt);
}

TEST_F(CableBases, ABaseOfTheirOwnHasTheColumnsOfItsCableTable)
{
    openPermanentBase(false);
    // Column and table names are matched without regard to case, and an unknown table gives an
    // empty list, not an error.
    EXPECT_TRUE(IsColonneCable("libelle"));
    EXPECT_FALSE(IsColonneCable("NOTATION"));
    EXPECT_EQ(ListerColonnesCable("cable").join(u','), "CODE,PRODUIT,LIBELLE,FABRICANT");
    EXPECT_TRUE(ListerColonnesCable("ABSENTE").isEmpty());

    cable.LireDataSet(table, 0, CableColumnNames(), permanentCableColumns());
    EXPECT_EQ(cable.InfoBref(CableSummary::descriptionMaker), "Souple 3G1,5/Nexal");
    EXPECT_EQ(cable.Notation, "Erreur(Nom de colonne)");
}

TEST_F(CableBases, AmongTheProductsOnlyTheProductColumnsAreUsable)
{
    openPermanentBase(true);
    // The CABLE table has only four columns, so a count of 16 shows that the list is not taken
    // from that table.
    EXPECT_EQ(permanentCableColumns()->size(), 16);
    cable.LireDataSet(table, 0, CableColumnNames(), permanentCableColumns());
    EXPECT_EQ(cable.Produit, "H07RN-F");
    // The text is present in LIBELLE, but that is not a product column, so the description becomes
    // the error text. PRODUIT and FABRICANT are still read, hence the maker after the slash.
    EXPECT_EQ(cable.Description, "Erreur(Nom de colonne)");
    EXPECT_EQ(cable.InfoBref(CableSummary::descriptionMaker), "Erreur(Nom de colonne)/Nexal");
}

TEST_F(CableBases, ATableThatCannotBeReadHasNoColumnInsteadOfFailingEachRepaint)
{
    // A name that the program never puts into a statement, made by another tool.
    ASSERT_TRUE(openDatabase(fileConnectionString(path))
                    ->execute({"CREATE TABLE [SOUPLES:2] (CODE VarChar(70))", {}}, {}));
    TOptionZVCCable options;
    options.ConnectionString = fileConnectionString(path);
    options.UseMemeBaseZVB = false;
    options.NomTableCable = "SOUPLES:2";
    const CableBase cables(options);
    // Building the object over the unreadable table must not throw; it just ends up with no
    // columns.
    EXPECT_TRUE(cables.SL_NomColonne().isEmpty());
    // The class is still known by its name, again without regard to case, even though its columns
    // and values cannot be had.
    EXPECT_TRUE(cables.hasClass("souples:2"));
    EXPECT_FALSE(cables.hasColumn("SOUPLES:2", "CODE"));
    EXPECT_EQ(cables.namedValue("SOUPLES:2", "H07", "CODE"), std::nullopt);
    // The readable table in the same base still answers, although it is not the one that the
    // options name.
    EXPECT_EQ(cables.namedValue("CABLE", "h07", "LIBELLE"), "Souple 3G1,5");
}

namespace {

/// The report's lines as they read.
QString reportOf(const TOptionZVCCable& settings)
{
    // Callers expect text from an earlier report to be absent from a later one, so the lines read
    // here must be those of the latest report alone.
    JournalRapportBaseCables(settings);
    QStringList texts;
    // Journal lines are HTML; turning them into plain text keeps tags and entities from breaking
    // the substring checks.
    for (const QString& line : journal().lines())
        texts << QTextDocumentFragment::fromHtml(line).toPlainText();
    return texts.join('\n');
}

} // namespace

TEST_F(CableBases, TheReportNamesAndTypesTheColumnsOrStopsAtTheFirstProblem)
{
    ASSERT_TRUE(openDatabase(fileConnectionString(path))
                    ->execute({"CREATE TABLE SEULE (CODE VarChar(70))", {}}, {}));
    ASSERT_TRUE(openDatabase(fileConnectionString(path))
                    ->execute({"CREATE TABLE SECTIONS (CODE VarChar(70), BRINS Integer)", {}}, {}));
    TOptionZVCCable settings;
    // The password is added only so that the test can check that the report never shows it.
    settings.ConnectionString = fileConnectionString(path) + ";PWD=s3cret";
    settings.UseMemeBaseZVB = false;
    settings.NomTableCable = "SECTIONS";
    settings.BasePermanente.Active = false;

    const QString report = reportOf(settings);
    EXPECT_TRUE(report.contains("( Création d'une connexion temporaire )"));
    EXPECT_TRUE(report.contains("Classe SECTIONS: Nom et type des colonnes"));
    // Columns are numbered from 1. The expected type names come from TexteTypeChamp, so the test
    // does not repeat their wording.
    EXPECT_TRUE(report.contains("1 - CODE: " + *TexteTypeChamp(int(FieldType::ftString))));
    EXPECT_TRUE(report.contains("2 - BRINS: " + *TexteTypeChamp(int(FieldType::ftInteger))));
    EXPECT_FALSE(report.contains("s3cret"));

    // One column is below the minimum of two, so the report gives the problem and a piece of
    // advice.
    settings.NomTableCable = "SEULE";
    const QString single = reportOf(settings);
    EXPECT_TRUE(single.contains("Cette table doit comporter au minimum 2 colonnes"));
    EXPECT_TRUE(single.contains("Conseil : Appliquer la configuration avant ce contrôle"));

    // Asked to use the permanent base, the report reads that one, and only when it is open.
    settings.NomTableCable = "CABLE";
    settings.BasePermanente.Active = true;
    const QString closed = reportOf(settings);
    EXPECT_TRUE(closed.contains("Activer la connexion au lancement de Zarvel: Oui"));
    EXPECT_TRUE(closed.contains("Erreur de connexion à la base de données"));
    EXPECT_FALSE(closed.contains("Nom et type des colonnes"));
    openPermanentBase(false);
    // The same settings now succeed, because the permanent base has been opened in between.
    // LIBELLE is the third column of the fixture's table.
    const QString opened = reportOf(settings);
    EXPECT_FALSE(opened.contains("connexion temporaire"));
    EXPECT_TRUE(opened.contains("3 - LIBELLE: "));
}

TEST(DatabaseConnections, ShowTheirPartsWithThePasswordMasked)
{
    TOptionZVBProduit options;
    // The braces make the semicolon part of the password, so the memo must show four parts, not
    // five. The mask has eight stars for a value of seven characters and so does not give its
    // length away.
    options.ConnectionString = "Driver=FreeTDS;Server=atelier;UID=moi;PWD={sé;same}";
    QPlainTextEdit memo;
    AfficherOptionConnexion(options, memo);
    EXPECT_EQ(memo.toPlainText(),
              "Chaîne de connexion: \nDriver=FreeTDS\nServer=atelier\nUID=moi\nPWD=********");

    // Opening a file that does not exist leaves base empty, yet the data source can still be
    // named, for instance in a message.
    DatabaseConnection connection{"Data Source=" + freshPath("absente.sqlite"), {}};
    OuvrirConnexion(connection);
    EXPECT_FALSE(connection.base);
    EXPECT_TRUE(SourceDonneesConnexion(connection).endsWith("absente.sqlite"));
}

TEST(DatabaseConnections, AServerIsChosenAndItsPasswordIsPutAway)
{
    TOptionZVCCable cables;
    // These OLE DB keywords must come out as their ODBC counterparts: Data Source as Server,
    // Initial Catalog as Database, User ID as UID and Password as PWD. Port is carried over
    // unchanged.
    cables.ConnectionString = "Provider=SQLOLEDB.1;Data Source=atelier;Initial Catalog=Cables;"
                              "User ID=moi;Password=sésame;Port=1433";
    EcrireOptionZVCCable(cables);
    DatabaseConnection connection;
    // The script for the dialog is registered before the call that shows it.
    expectDialog("DlgConnexionBase", [](Ui& ui) {
        EXPECT_EQ(ui.text("EditServeur"), "atelier");
        EXPECT_FALSE(ui.text("MemoConnexion").contains("sésame"));
        // The semicolon in the new name would end the value early, which is why the resulting
        // string must put the name in braces.
        ui.type("EditBase", "Câbles;2").gallery("data_link_dialog");
        EXPECT_TRUE(ui.ok());
    });
    ASSERT_TRUE(ChoisirConnexionCable(nullptr, connection));
    EXPECT_EQ(connection.ConnectionString,
              "Driver=FreeTDS;Server=atelier;Database={Câbles;2};UID=moi;PWD=sésame;Port=1433");
    EXPECT_EQ(LireOptionZVCCable().TypeFormatage, TTypeFormatage::tfMsSQLServeur);
    // The raw entry must not hold the password, while reading the options puts it back exactly
    // once, neither lost nor doubled.
    EXPECT_FALSE(storedConnection("ZVCCable").contains("sésame"));
    EXPECT_EQ(LireOptionZVCCable().ConnectionString.count("sésame"), 1);
}

TEST(DatabaseConnections, AFileMustExistAndAnAccessOneIsToldApart)
{
    const QString path = test::scratchPath("fruits.mdb");
    // Opening for writing creates an empty file, which is enough here: the dialog accepts it at
    // the end without any content.
    QFile(path).open(QIODevice::WriteOnly);
    DataLinkDialog dialog(nullptr, fileConnectionString(freshPath("perdue.sqlite")));
    Ui ui(dialog);
    EXPECT_TRUE(ui.get<QRadioButton>("RBSQLite").isChecked());
    // Each expected message is announced before the click that causes it. The first refusal is for
    // the missing file, the second for an Access file while SQLite is still selected; choosing
    // Access then lets the same path through.
    test::expectMessage("Fichier non trouvé");
    EXPECT_FALSE(ui.ok());
    test::expectMessage("ne peut être que lue");
    EXPECT_FALSE(ui.type("EditFichier", path).ok());
    EXPECT_TRUE(ui.check("RBAccess").ok());
    EXPECT_EQ(dialog.format(), TTypeFormatage::tfMsJetMDB);
    EXPECT_EQ(dialog.connectionString(), fileConnectionString(path));
}

} // namespace quimbel
