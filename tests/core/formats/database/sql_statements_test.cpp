/*
 * Follows an SQL statement from its building to its execution. The builders put names between
 * brackets, after refusing those that could end them, and hand the values back in a separate list.
 * The runners then bind that list on an in-memory SQLite database and write to the journal as
 * their settings ask. The last test covers the French descriptions of field types, asked by number
 * or through a Qt field.
 */
#include "core/formats/database/field_types.h"
#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"

#include "core/foundation/error.h"
#include "core/foundation/journal/html.h"
#include "core/foundation/journal/journal.h"

#include <QSqlDatabase>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

namespace quimbel {

TEST(SqlStatements, QuoteNamesAndLeaveValuesToBeBound)
{
    // Only this function changes a name; the table builder below keeps the space in "PRIX HT" and
    // relies on the brackets.
    EXPECT_EQ(RemplacerEspacesSQL("PRIX NET HT"), "PRIX_NET_HT");
    // The third member of a column, when true, becomes NOT NULL PRIMARY KEY; left out, it adds
    // nothing.
    EXPECT_EQ(SQLCreerTable("Relais 24V", {{"CODE", "VarChar(70)", true}, {"PRIX HT", "integer"}}),
              (SqlStatement{"CREATE TABLE [Relais 24V] ([CODE] VarChar(70) NOT NULL PRIMARY KEY, "
                            "[PRIX HT] integer)",
                            {}}));
    // The apostrophe needs no escaping and 1.005 stays a number, because the text holds question
    // marks only and the values are bound in the order of the list.
    EXPECT_EQ(SQLInserer("RELAIS", {"l'été", 1.005}),
              (SqlStatement{"INSERT INTO [RELAIS] VALUES (?, ?)", {"l'été", 1.005}}));
    EXPECT_EQ(
        SQLSelectionner({"DESCRIPTION"}, "ZV_TABLECLASSE", {{"NOM", "RELAIS"}}),
        (SqlStatement{"SELECT [DESCRIPTION] FROM [ZV_TABLECLASSE] WHERE [NOM] = ?", {"RELAIS"}}));
    EXPECT_EQ(SQLToutSelectionnerTrie("RELAIS", {"PRIXHT", "CODE"}).text,
              "SELECT * FROM [RELAIS] ORDER BY [PRIXHT], [CODE]");
    EXPECT_EQ(SQLSupprimerTable("RELAIS").text, "DROP TABLE [RELAIS]");
}

TEST(SqlStatements, RefuseNamesThatCouldEndTheirQuotes)
{
    // The brackets do not save a name that holds one itself. Empty names, numbers, colons and line
    // breaks are refused as well.
    for (const QString name : {"A]; DROP TABLE RELAIS; --", "[A", "", "12", "1.5", "A:B", "A\nB"})
        EXPECT_THROW(CrochetsSQL(name), Error) << name.toStdString();
    EXPECT_THROW(SQLInserer("RELAIS]", {}), Error);
    // The column of a condition goes through the same check as a table name; its value is bound
    // and needs none.
    EXPECT_THROW(SQLSelectionner({"CODE"}, "RELAIS", {{"CODE] OR 1=1 --", 1}}), Error);
    // A double quote or a semicolon cannot close a bracket, so this name is accepted unchanged.
    EXPECT_EQ(CrochetsSQL(R"(É"; DROP TABLE x)"), R"([É"; DROP TABLE x])");
}

class SqlRunners : public testing::Test {
protected:
    // The in-memory database lasts as long as its connection, so each test begins without tables.
    // The journal is shared by the whole process and is emptied here, or texts from an earlier
    // test could satisfy journalSays.
    SqlRunners() : base_(QSqlDatabase::addDatabase("QSQLITE", "runners"))
    {
        base_.setDatabaseName(":memory:");
        base_.open();
        journal().EffacerTout();
    }
    ~SqlRunners() override
    {
        // Qt wants no QSqlDatabase left on a connection when it is removed, so the member is let
        // go first. The query of the test body is a local and has already gone.
        base_ = {};
        QSqlDatabase::removeDatabase("runners");
    }

    QSqlDatabase base_;
};

bool journalSays(const QString& text)
{
    // The page is HTML, so the text is escaped in the same way before the search; a raw quote or
    // angle bracket might otherwise not be found.
    return journal().page().contains(EchapperHTML(text));
}

TEST_F(SqlRunners, JournalWhatTheyAreAskedTo)
{
    const SqlJournal told{.successText = "Table créée",
                          .title = "Echec",
                          .journalSuccess = true,
                          .journalFailure = true};
    const SqlStatement create =
        SQLCreerTable("RELAIS", {{"CODE", "VarChar(70)", true}, {"PRIXHT", "Double Precision"}});
    EXPECT_TRUE(ExecuterCommandeSQL(base_, create, told));
    EXPECT_TRUE(journalSays("Table créée"));

    EXPECT_TRUE(ExecuterCommandeSQL(base_, SQLInserer("RELAIS", {"KA1", 12.345}), {}));
    QString failure;
    // KA1 is already there and CODE is the key, so this insert fails. The reason reaches the
    // caller through the pointer even though the settings ask for no journal.
    EXPECT_FALSE(ExecuterCommandeSQL(base_, SQLInserer("RELAIS", {"KA1", 1}), {}, &failure));
    EXPECT_FALSE(failure.isEmpty());
    // Must stay before the second creation, which does write such a line.
    EXPECT_FALSE(journalSays("Requete SQL: "));

    // The table exists, so the same statement now fails and the journal shows its SQL.
    EXPECT_FALSE(ExecuterCommandeSQL(base_, create, told));
    EXPECT_TRUE(journalSays("Requete SQL: CREATE TABLE [RELAIS]"));

    QSqlQuery query(base_);
    // An empty list of columns selects them all, which is why value(1) below is PRIXHT.
    ASSERT_TRUE(ExecuterRequeteSQL(query, SQLSelectionner({}, "RELAIS", {{"CODE", "KA1"}}), {}));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(1).toDouble(), 12.345);
    EXPECT_EQ(TexteTypeChamp(query.record().field(0)), "Champ caractère ou chaîne");
}

TEST(FieldTypes, AreDescribedByTheirNumber)
{
    const std::pair<int, const char*> described[]{
        {0, "Inconnu ou non déterminé"},
        {3, "Champ entier sur 32 bits"},
        {11, "Champ date et heure"},
        {37, "Champ décimal codé binaire trop large pour ftBCD"},
        {49, "Champ date et heure avec fuseau horaire"},
        {51, "Nombre à virgule flottante en simple précision"},
    };
    for (const auto& [type, text] : described)
        EXPECT_EQ(TexteTypeChamp(type), text) << type;
    // Numbers outside the range and the gaps within it give no text at all, unlike 0, which has
    // its own text for an unknown type.
    for (const int type : {-1, 38, 46, 52})
        EXPECT_EQ(TexteTypeChamp(type), std::nullopt) << type;

    // Here the number is derived from the Qt type of the field. A type without a counterpart, such
    // as a map, gets the text of number 0.
    const std::pair<QMetaType::Type, const char*> reported[]{
        {QMetaType::QString, "Champ caractère ou chaîne"},
        {QMetaType::Int, "Champ entier sur 32 bits"},
        {QMetaType::LongLong, "Champ entier large Int64"},
        {QMetaType::Double, "Champ numérique à virgule flottante"},
        {QMetaType::Bool, "Champ booléen"},
        {QMetaType::QDate, "Champ date"},
        {QMetaType::QDateTime, "Champ date et heure"},
        {QMetaType::QByteArray, "Champ BLOB (Binary Large OBject)"},
        {QMetaType::QVariantMap, "Inconnu ou non déterminé"},
    };
    for (const auto& [type, text] : reported)
        EXPECT_EQ(TexteTypeChamp(QSqlField("F", QMetaType(type))), text) << text;
}

} // namespace quimbel
