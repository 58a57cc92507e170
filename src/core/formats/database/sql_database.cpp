#include "core/formats/database/sql_database.h"

#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <span>

namespace quimbel {

namespace {

/// Within what the engines allow in one statement: 500 selects joined, 2,100 values bound.
constexpr qsizetype tablesPerQuery = 100;

class SqlDatabase final : public Database {
public:
    explicit SqlDatabase(const QString& driver)
        : base_(QSqlDatabase::addDatabase(driver, QUuid::createUuid().toString()))
    {
    }

    ~SqlDatabase() override
    {
        // Qt only lets go of a connection to which no handle is left.
        const QString name = base_.connectionName();
        base_ = {};
        QSqlDatabase::removeDatabase(name);
    }

    void open(const QString& name, const QString& options = {})
    {
        base_.setDatabaseName(name);
        base_.setConnectOptions(options);
        if (!base_.open())
            throw Error(aboutSource(base_.lastError().text()));
    }

    /// SQLite opens a damaged file without a word, and the list of its tables is then only empty.
    void checkSchema() const { run({"SELECT name FROM sqlite_master", {}}); }

    QStringList tables() const override
    {
        QStringList names = base_.tables();
        names.removeIf([](const QString& name) { return name.startsWith("sqlite_"); });
        return names;
    }

    void createTable(const QString& name, const std::vector<ColumnDefinition>& columns) override
    {
        forgetCheckedTables();
        run(SQLCreerTable(name, columns));
    }

    void insert(const QString& table, const QVariantList& row) override
    {
        run(SQLInserer(checkedTable(table), row));
    }

    void dropTable(const QString& table) override
    {
        const QString checked = checkedTable(table);
        forgetCheckedTables();
        run(SQLSupprimerTable(checked));
    }

    bool execute(const SqlStatement& statement, const SqlJournal& journal) override
    {
        // The statement may create or drop a table.
        forgetCheckedTables();
        return ExecuterCommandeSQL(base_, statement, journal);
    }

    void startTransaction() override
    {
        if (!base_.transaction())
            throw Error(aboutSource(base_.lastError().text()));
    }

    void commitTransaction() override
    {
        if (!base_.commit())
            throw Error(aboutSource(base_.lastError().text()));
    }

    void rollbackTransaction() override
    {
        if (!base_.rollback())
            throw Error(aboutSource(base_.lastError().text()));
    }

private:
    DataTable readTable(const QString& name) const override
    {
        QSqlQuery query = run(SQLToutSelectionner(name));
        DataTable table;
        const QSqlRecord record = query.record();
        for (int column = 0; column < record.count(); ++column) {
            table.columns << record.fieldName(column);
            table.types.push_back(fieldTypeOf(record.field(column)));
        }
        while (query.next()) {
            QVariantList& row = table.rows.emplace_back();
            for (int column = 0; column < record.count(); ++column)
                row << query.value(column);
        }
        if (query.lastError().isValid())
            throw Error(aboutSource(query.lastError().text()));
        return table;
    }

    std::vector<DataTable> readTablesHolding(const QStringList& checkedNames,
                                             const QStringList& columns,
                                             const QStringList& searched,
                                             const QString& text) const override
    {
        // A server's collation may heed letter case in LIKE: both sides go in capitals there.
        const bool upperCase = base_.driverName() != "QSQLITE";
        const QString pattern =
            upperCase ? SqlMotifContenant(text).toUpper() : SqlMotifContenant(text);
        std::vector<DataTable> read(std::size_t(checkedNames.size()));
        for (qsizetype first = 0; first < checkedNames.size(); first += tablesPerQuery) {
            const QStringList tables = checkedNames.mid(first, tablesPerQuery);
            QSqlQuery query =
                run(SQLSelectionnerSemblables(tables, columns, searched, pattern, upperCase));
            appendRows(query, columns,
                       std::span(read).subspan(std::size_t(first), std::size_t(tables.size())));
        }
        return read;
    }

    /// Each row goes to the table whose index leads it.
    void appendRows(QSqlQuery& query, const QStringList& columns, std::span<DataTable> tables) const
    {
        const QSqlRecord record = query.record();
        for (DataTable& table : tables) {
            table.columns = columns;
            for (int column = 1; column < record.count(); ++column)
                table.types.push_back(fieldTypeOf(record.field(column)));
        }
        while (query.next()) {
            DataTable& table = tables[std::size_t(query.value(0).toInt())];
            QVariantList& row = table.rows.emplace_back();
            row.reserve(columns.size());
            for (int column = 1; column < record.count(); ++column)
                row << query.value(column);
        }
        if (query.lastError().isValid())
            throw Error(aboutSource(query.lastError().text()));
    }

    QSqlQuery run(const SqlStatement& statement) const
    {
        QSqlQuery query(base_);
        query.setForwardOnly(true);
        if (QString failure; !ExecuterRequeteSQL(query, statement, {}, &failure))
            throw Error(aboutSource(failure));
        return query;
    }

    QSqlDatabase base_;
};

} // namespace

std::unique_ptr<Database> openSqliteDatabase(const QString& path)
{
    auto base = std::make_unique<SqlDatabase>("QSQLITE");
    base->setSource(path);
    base->open(path);
    base->checkSchema();
    return base;
}

std::unique_ptr<Database> openOdbcDatabase(const QString& odbcConnection)
{
    auto base = std::make_unique<SqlDatabase>("QODBC");
    base->open(odbcConnection, "SQL_ATTR_LOGIN_TIMEOUT=5");
    return base;
}

} // namespace quimbel
