/*
 * Exercises connection strings and the databases opened through them. The connection tests compare
 * plain strings; the others create or copy files in a scratch folder, open them by connection
 * string and go through tables, rows and transactions. Refusals are expected as an Error, and for
 * a damaged file its message must hold the file's name. The tests on the Access sample are skipped
 * when that sample is not installed.
 */
#include "core/formats/database/database.h"

#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"
#include "support/foundation/time_budget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace quimbel {

TEST(ConnectionString, NamesItsFileOrItsServer)
{
    const QString file = R"(Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\Base\Produits.mdb;)";
    EXPECT_EQ(NomFichierBase(file), "Produits.mdb");
    EXPECT_EQ(NomFichierBase("Provider=x"), "");
    // Both the folder and the file name hold a semicolon, the separator of the string. Building
    // and parsing must agree on quoting, or the name would come back as "d.sqlite".
    EXPECT_EQ(NomFichierBase(fileConnectionString("/a;b/c;d.sqlite")), "c;d.sqlite");
    // A string that names a file provider has no ODBC counterpart, and the answer is empty rather
    // than an Error.
    EXPECT_EQ(odbcConnectionString(file), "");
    // The quotes around the password are taken off and braces put on, since a bare semicolon would
    // end PWD after "a" in the ODBC string.
    EXPECT_EQ(odbcConnectionString("Provider=SQLOLEDB.1;Password='a;b';User ID=moi;"
                                   "Initial Catalog=Produits;Data Source=atelier"),
              "Driver=FreeTDS;Server=atelier;Database=Produits;UID=moi;PWD={a;b};");
}

TEST(ConnectionString, APasswordIsMaskedWhole)
{
    // Cutting at each semicolon would mask "a and leave b" readable, so the quoted value has to be
    // taken as one.
    const QString connection = R"(User ID=moi;Password="a;b";Data Source=atelier)";
    EXPECT_EQ(maskPasswords(connection), "User ID=moi;Password=********;Data Source=atelier");
    EXPECT_EQ(splitPasswords(connection).open, "User ID=moi;Data Source=atelier");
}

TEST(Databases, NamesAndValuesNeverBecomeSql)
{
    const QString path = test::scratchPath("written.sqlite");
    // The quote and the semicolon would end a name quoted carelessly. The accented capital matters
    // for the read in lower case below: SQLite itself folds the case of ASCII letters only.
    const QString name = R"(É"; DROP TABLE x)";
    const QVariantList row{"l'été'); --", 0.12345};
    const auto written = createDatabase(path);
    written->createTable(name, {{"CODE", "VarChar(70)", true}, {"PRIX HT", "Double Precision"}});
    written->insert(name, row);
    // The column CODE was created as the key, so the same row a second time is a duplicate.
    EXPECT_THROW(written->insert(name, row), Error);
    // The file exists by now, and creating a database does not overwrite one.
    EXPECT_THROW(createDatabase(path), Error);

    // A second connection, opened while the first is still there, so the rows are read from the
    // file and not from what the writer remembers.
    const auto base = openDatabase(fileConnectionString(path));
    const DataTable table = base->read(name.toLower());
    EXPECT_EQ(table.columnIndex(u"prix ht"), 1);
    EXPECT_TRUE(table.rows == std::vector{row});
    // This catalogue exists in SQLite files but is not among the user's tables, so its name is
    // refused like an unknown one.
    EXPECT_THROW(base->read("sqlite_master"), Error);
    base->dropTable(name);
    // The first connection must notice a drop made through the second.
    EXPECT_TRUE(written->tables().isEmpty());
}

TEST(Databases, ATableCheckedOnceFollowsItsCreationDropAndRollback)
{
    const auto base = createDatabase(test::scratchPath("remembered.sqlite"));
    base->createTable("Relais", {{"CODE", "VarChar(70)"}});
    base->insert("RELAIS", {"R1"});
    // The insert above has made the table known under one spelling; the drop uses another. If the
    // two were not matched without regard to case, the next insert would still take the table for
    // an existing one.
    base->dropTable("relais");
    EXPECT_THROW(base->insert("RELAIS", {"R2"}), Error);

    base->createTable("RELAIS", {{"CODE", "VarChar(70)"}});
    base->insert("relais", {"R3"});
    EXPECT_TRUE(base->read("Relais").rows == std::vector{QVariantList{"R3"}});

    // The table is created and used inside the transaction, so the rollback has to undo what is
    // remembered about it as well as the table itself.
    base->beginTransaction();
    base->createTable("Bornes", {{"CODE", "VarChar(70)"}});
    base->insert("BORNES", {"X1"});
    base->rollback();
    EXPECT_THROW(base->insert("BORNES", {"X2"}), Error);
    // The list gives the spelling of the second creation, not the "Relais" that was dropped.
    EXPECT_EQ(base->tables(), QStringList{"RELAIS"});
}

TEST(Databases, AreReachedThroughOdbc)
{
    const QString path = test::scratchPath("served.sqlite");
    // The returned database is a temporary that goes at the end of this statement, before ODBC
    // opens the same file.
    createDatabase(path)->createTable("RELAIS", {{"CODE", "VarChar(70)"}});
    // The string names a driver instead of a provider and is passed on to ODBC, so a driver called
    // SQLite3 must be registered on the machine.
    const auto base = openDatabase("Driver=SQLite3;Database=" + path);
    base->insert("relais", {"R1"});
    EXPECT_TRUE(base->read("RELAIS").rows == std::vector{QVariantList{"R1"}});
}

TEST(Databases, AnAccessFileIsReadButNotWritten)
{
    const QString path = test::sourcePath("samples/node_modules/mdb/test/fruit.mdb");
    if (!QFile::exists(path))
        GTEST_SKIP() << "scripts/set-up installs the sample";
    const auto base = openDatabase("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path);
    EXPECT_EQ(base->tables().join(u','), "Fruit,Fruit Salad,Veggie Salad,Muffin/Bread,Dried");
    const DataTable fruit = base->read("FRUIT");
    // Columns count from 0, so Sugar is the fifth.
    EXPECT_EQ(fruit.columnIndex(u"Sugar"), 4);
    EXPECT_TRUE(fruit.rows.at(0).mid(0, 2) == QVariantList({"Apple", 2}));
    EXPECT_THROW(base->insert("Fruit", {}), Error);
}

/// Opens the file and reads every table; false when that is refused by an Error naming the file.
bool readsWhole(const QString& path)
{
    // Only Error is caught. Another exception would leave this function and fail the test that
    // called it.
    try {
        const auto base = openDatabase(fileConnectionString(path));
        for (const QString& table : base->tables())
            base->read(table);
        return true;
    } catch (const Error& error) {
        // A refusal with the wrong message still returns false, but it fails the calling test
        // through this check.
        EXPECT_TRUE(error.message().contains(QFileInfo(path).fileName()))
            << qPrintable(error.message());
        return false;
    }
}

// Holds the bytes of the Access sample, from which each test makes its own damaged copies. A skip
// in SetUp also skips the test body, so whole is filled whenever a body runs.
class DamagedAccessFiles : public testing::Test {
protected:
    void SetUp() override
    {
        const QString sample = test::sourcePath("samples/node_modules/mdb/test/fruit.mdb");
        if (!QFile::exists(sample))
            GTEST_SKIP() << "scripts/set-up installs the sample";
        whole = readFile(sample);
    }

    static QString written(const QString& name, const QByteArray& contents)
    {
        const QString path = test::scratchPath(name);
        writeFileAtomically(path, contents);
        return path;
    }

    static constexpr int pageSize = 4096;
    QByteArray whole;
};

TEST_F(DamagedAccessFiles, ACutOrScrambledOneIsRefusedByName)
{
    // The first two pages stay as they were, and from byte 8192 on every seventh byte becomes
    // 0xFF. As 4096 leaves 1 when divided by 7, the places hit differ from one page to the next.
    QByteArray scrambled = whole;
    for (qsizetype at = 2 * pageSize; at < scrambled.size(); at += 7)
        scrambled[at] = char(0xFF);
    EXPECT_FALSE(readsWhole(written("coupée.mdb", whole.left(whole.size() / 3))));
    EXPECT_FALSE(readsWhole(written("page.mdb", whole.left(pageSize))));
    EXPECT_FALSE(readsWhole(written("brouillée.mdb", scrambled)));
}

// Some of these once made the library allocate without end, which took the program down.
TEST_F(DamagedAccessFiles, BytesChangedAtRandomNeverTakeTheProgramDown)
{
    // The fixed seed gives the same damage at every run. The bounds on refused at the end rely on
    // it, so another seed or number of rounds may need other bounds.
    QRandomGenerator random(4);
    constexpr int rounds = 60;
    constexpr int mostHits = 4000;
    // The reading is abandoned after 30 s; what comes on top is starting and ending its process.
    const qint64 boundMs = 30'000 + test::budgetMs(2000);
    int refused = 0;
    for (int round = 0; round < rounds; ++round) {
        QByteArray hostile = whole;
        // Between 1 and 4000 hits. Fewer bytes may really change, since a place can be drawn twice
        // or be given the value it already had.
        const int hits = 1 + random.bounded(mostHits);
        SCOPED_TRACE(QString("round %1, %2 bytes changed").arg(round).arg(hits).toStdString());
        for (int hit = 0; hit < hits; ++hit)
            hostile[random.bounded(int(hostile.size()))] = char(random.bounded(256));
        QElapsedTimer clock;
        clock.start();
        // The negated bool adds 1 for a refusal and 0 for a full read. The same file is
        // overwritten in each round.
        refused += !readsWhole(written("hostile.mdb", hostile));
        EXPECT_LT(clock.elapsed(), boundMs);
    }
    // Changed bytes in its data leave a file readable, in its catalogue not: both are met.
    EXPECT_GT(refused, rounds / 4);
    // With 60 rounds the two checks accept 16 to 44 refusals.
    EXPECT_LT(refused, rounds - rounds / 4);
}

TEST(Databases, AMissingForeignOrTruncatedFileIsRefusedByName)
{
    const QString whole = test::scratchPath("entière.sqlite");
    createDatabase(whole)->createTable("RELAIS", {{"CODE", "VarChar(70)"}});
    const QByteArray sqlite = readFile(whole);

    // The empty braces make a null array, which means that no file is written. The others go from
    // a text without any signature, through a Jet signature with nothing behind it, to a SQLite
    // file cut in half or down to its 100-byte header.
    const std::pair<const char*, QByteArray> files[] = {
        {"absente.mdb", {}},
        {"étrangère.mdb", "Bonjour"},
        {"jet.mdb", "....Standard Jet DB"},
        {"coupée.sqlite", sqlite.left(sqlite.size() / 2)},
        {"entête.sqlite", sqlite.left(100)},
    };
    for (const auto& [name, contents] : files) {
        const QString path = test::scratchPath(name);
        if (!contents.isNull())
            writeFileAtomically(path, contents);
        try {
            // Opening and reading share one try because SQLite may open a damaged file and fail
            // only at the first read. Either step may refuse.
            openDatabase(fileConnectionString(path))->read("RELAIS");
            ADD_FAILURE() << name;
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(name)) << qPrintable(error.message());
        }
    }
}

} // namespace quimbel
