/*
 * Holds what the engines share: looking up table names, counting nested transactions, and choosing
 * the engine for a connection string. The public methods check and count, then call the protected
 * virtual ones that an engine supplies. Only the outermost `beginTransaction` and its matching
 * `commit` or `rollback` reach the engine; inner ones just move `transactionDepth_`, and an inner
 * rollback also sets `transactionDoomed_`.
 */
#include "core/formats/database/database.h"

#include "core/formats/database/access_database.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/sql_database.h"
#include "core/foundation/error.h"
#include "core/foundation/files/named_file.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/text/translate.h"

#include <QFile>

namespace quimbel {

std::optional<int> DataTable::columnIndex(QStringView name) const
{
    for (int index = 0; index < columns.size(); ++index) {
        if (name.compare(columns[index], Qt::CaseInsensitive) == 0)
            return index;
    }
    return std::nullopt;
}

std::optional<QString> Database::findTable(const QString& name) const
{
    for (const QString& table : tables()) {
        if (table.compare(name, Qt::CaseInsensitive) == 0)
            return table;
    }
    return std::nullopt;
}

QString Database::checkedTable(const QString& name) const
{
    // Keyed by the spelling asked for. A name that is not found is not remembered, so a table
    // created later can still be found.
    if (const auto known = checkedTables_.constFind(name); known != checkedTables_.cend())
        return *known;
    if (const auto table = findTable(name)) {
        checkedTables_.insert(name, *table);
        return *table;
    }
    throw Error(aboutSource(tr("La table %1 n'existe pas dans la base de données.").arg(name)));
}

std::vector<DataTable> Database::readRowsHolding(const QStringList& tables,
                                                 const QStringList& columns,
                                                 const QStringList& searched,
                                                 const QString& text) const
{
    QStringList checked;
    // All names are checked before any table is read, so an unknown one throws first.
    for (const QString& table : tables)
        checked << checkedTable(table);
    return readTablesHolding(checked, columns, searched, text);
}

std::vector<DataTable> Database::readTablesHolding(const QStringList& checkedNames,
                                                   const QStringList&, const QStringList&,
                                                   const QString&) const
{
    std::vector<DataTable> read;
    for (const QString& table : checkedNames)
        read.push_back(readTable(table));
    return read;
}

void Database::beginTransaction()
{
    if (transactionDepth_ == 0) {
        // Called before the count rises, so a failed start leaves the depth at 0.
        startTransaction();
        transactionDoomed_ = false;
    }
    ++transactionDepth_;
}

void Database::commit()
{
    if (transactionDepth_ == 0)
        throw Error(aboutSource(tr("Aucune transaction en cours")));
    if (--transactionDepth_ > 0)
        return;
    // Begin, begin, rollback, commit: the depth goes 1, 2, 1, 0, and the inner rollback has set
    // the flag, so the outer commit undoes everything and throws.
    if (transactionDoomed_) {
        forgetCheckedTables();
        rollbackTransaction();
        throw Error(aboutSource(tr("La transaction a été annulée")));
    }
    commitTransaction();
}

void Database::rollback()
{
    // Does nothing without a transaction, as after a commit that has thrown.
    if (transactionDepth_ == 0)
        return;
    if (--transactionDepth_ > 0) {
        transactionDoomed_ = true;
        return;
    }
    // A table created inside the transaction is gone with it.
    forgetCheckedTables();
    rollbackTransaction();
}

QString Database::aboutSource(const QString& message) const
{
    return source_.isEmpty() ? message : source_ + ": " + message;
}

std::unique_ptr<Database> openDatabase(const QString& connection)
{
    // Servers are tried first, as their "Data Source" names a machine and not a file.
    if (const QString server = odbcConnectionString(connection); !server.isEmpty())
        return openOdbcDatabase(server);

    const QString source = connectionValue(connection, {"Data Source"});
    if (source.isEmpty())
        throw Error(tr("La chaîne de connexion ne désigne aucune base de données."));
    QFile file(resolvePath(source));
    if (!openNamedFile(file))
        throw Error(tr("Fichier introuvable ou illisible: %1").arg(file.fileName()));

    // The Access text starts after four bytes and takes 15, so 20 bytes hold it whole; hence also
    // `contains` and not `startsWith` below.
    constexpr int signatureSize = 20;
    const QByteArray signature = file.read(signatureSize);
    // An empty file is a valid SQLite base without tables.
    if (signature.isEmpty() || signature.startsWith("SQLite format 3"))
        return openSqliteDatabase(file.fileName());
    if (signature.contains("Standard Jet DB") || signature.contains("Standard ACE DB")) {
        auto base = openAccessDatabase(file.fileName());
        base->setSource(file.fileName());
        return base;
    }
    throw Error(tr("Ce fichier n'est pas une base de données: %1").arg(file.fileName()));
}

std::unique_ptr<Database> createDatabase(const QString& path)
{
    // `NewOnly` fails on an existing file instead of emptying it. The file is closed at the end of
    // this statement, before SQLite opens it.
    if (QFile file(path); !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Error(tr("Impossible de créer la base %1: %2").arg(path, file.errorString()));
    return openSqliteDatabase(path);
}

} // namespace quimbel
