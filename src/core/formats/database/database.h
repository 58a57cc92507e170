#pragma once

#include "core/formats/database/field_types.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <vector>

namespace quimbel {

/// The contents of a table.
struct DataTable {
    QStringList columns;
    /// Of each column, as the base declares it; empty when the base does not say.
    std::vector<FieldType> types;
    std::vector<QVariantList> rows;

    /// Letter case is ignored.
    std::optional<int> columnIndex(QStringView name) const;
};

struct SqlJournal;
struct SqlStatement;

struct ColumnDefinition {
    QString name;
    QString type; ///< Goes into the statement as it stands: never take it from outside.
    bool key = false;
};

/// An open SQLite file, Access file or ODBC server. Every failure is an Error.
///
/// Table names may come from documents: they are checked against the base's own, letter case
/// ignored, and quoted. Values are bound. Rows are matched and sorted by the caller, as the engines
/// do not agree on the case of accented letters.
class Database {
public:
    virtual ~Database() = default;

    /// Without the engine's own tables.
    virtual QStringList tables() const = 0;
    /// The base's spelling of that name.
    std::optional<QString> findTable(const QString& name) const;
    DataTable read(const QString& table) const { return readTable(checkedTable(table)); }
    /// Of each table, in the order given, the rows in which one of the `searched` columns may
    /// hold the text, letter case ignored, with the `columns` named. A row that does not hold it
    /// may come too: the caller matches the rows that come.
    std::vector<DataTable> readRowsHolding(const QStringList& tables, const QStringList& columns,
                                           const QStringList& searched, const QString& text) const;

    virtual void createTable(const QString& name, const std::vector<ColumnDefinition>& columns) = 0;
    virtual void insert(const QString& table, const QVariantList& row) = 0;
    virtual void dropTable(const QString& table) = 0;
    /// A statement of the builders, whose names the caller has checked. False on failure, which
    /// the journal is told of when asked.
    virtual bool execute(const SqlStatement& statement, const SqlJournal& journal) = 0;
    /// Whether the base can be changed at all.
    virtual bool writable() const { return true; }

    /// What runs between `beginTransaction` and `commit` is kept whole or not at all. Each throws
    /// Error on failure; `DatabaseTransaction` pairs them. A transaction begun inside another is
    /// part of it: rolling it back dooms the outer one, whose commit then fails.
    void beginTransaction();
    void commit();
    void rollback();

    /// The file that messages name; empty for a server.
    const QString& source() const { return source_; }
    void setSource(const QString& path) { source_ = path; }
    /// The message, after the file that it is about.
    QString aboutSource(const QString& message) const;

protected:
    /// Remembered by the name asked for, as listing the tables costs a query of the engine.
    QString checkedTable(const QString& name) const;
    /// To be called whenever a table may have been created, dropped or renamed.
    void forgetCheckedTables() { checkedTables_.clear(); }
    virtual void startTransaction() = 0;
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;
    virtual DataTable readTable(const QString& checkedName) const = 0;
    /// Reads each table whole, unless the engine can leave out the rows that cannot hold the text.
    virtual std::vector<DataTable> readTablesHolding(const QStringList& checkedNames,
                                                     const QStringList& columns,
                                                     const QStringList& searched,
                                                     const QString& text) const;

private:
    QString source_;
    mutable QHash<QString, QString> checkedTables_;
    int transactionDepth_ = 0;
    bool transactionDoomed_ = false;
};

/// The kind of a file is told by its contents. A missing file is not created.
std::unique_ptr<Database> openDatabase(const QString& connection);
/// An empty SQLite base. An existing file is refused.
std::unique_ptr<Database> createDatabase(const QString& path);

} // namespace quimbel
