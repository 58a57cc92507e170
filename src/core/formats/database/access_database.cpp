/*
 * Serves an Access file as a read-only `Database` whose tables are all held in memory. The
 * constructor runs `readAndPack` through `runIsolated`, under limits of memory and time, and
 * `unpack` turns the returned bytes back into tables or throws the failure that they carry.
 * Packing and unpacking rely on the two stream operators here, which must change together. After
 * that, reads come from `contents_` and changes are refused.
 */
#include "core/formats/database/access_database.h"

#include "core/formats/database/access_file.h"
#include "core/formats/database/sql_runner.h"
#include "core/foundation/desktop/isolated_call.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QDataStream>
#include <QFileInfo>

#include <map>

namespace quimbel {

namespace {

/// Enough for the library's own tables and for values read as texts.
constexpr qint64 baseMemory = qint64(64) << 20;
constexpr qint64 memoryPerFileByte = 16;
constexpr std::chrono::seconds readingTime{30};

QDataStream& operator<<(QDataStream& stream, const AccessTable& table)
{
    QList<quint8> types;
    for (const FieldType type : table.contents.types)
        types << quint8(type);
    stream << table.name << table.contents.columns << types << qint64(table.contents.rows.size());
    for (const QVariantList& row : table.contents.rows)
        stream << row;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, AccessTable& table)
{
    qint64 rows = 0;
    QList<quint8> types;
    stream >> table.name >> table.contents.columns >> types >> rows;
    for (const quint8 type : types)
        table.contents.types.push_back(FieldType(type));
    // The status test keeps a wrong row count from looping on after the data has run out.
    for (qint64 row = 0; row < rows && stream.status() == QDataStream::Ok; ++row)
        stream >> table.contents.rows.emplace_back();
    return stream;
}

/// A failure's message, or the tables.
QByteArray readAndPack(const QString& path)
{
    // The file is read in full before the flag is written, so after a failure `false` is the first
    // value and never follows half a list.
    QByteArray packed;
    QDataStream stream(&packed, QIODevice::WriteOnly);
    try {
        const std::vector<AccessTable> tables = readAccessFile(path);
        stream << true << qint64(tables.size());
        for (const AccessTable& table : tables)
            stream << table;
    } catch (const Error& error) {
        stream << false << error.message();
    }
    return packed;
}

constexpr auto accessReading = "access-file";

// The variable exists for its initialiser, which registers the work under its name during static
// initialisation.
const bool accessReadingKnown = registerIsolatedWork(
    accessReading, [](const QByteArray& path) { return readAndPack(QString::fromUtf8(path)); });

std::vector<AccessTable> unpack(const QByteArray& packed, const QString& path)
{
    QDataStream stream(packed);
    bool read = false;
    stream >> read;
    if (!read) {
        QString message;
        stream >> message;
        throw Error(message);
    }
    qint64 count = 0;
    stream >> count;
    std::vector<AccessTable> tables;
    for (qint64 index = 0; index < count && stream.status() == QDataStream::Ok; ++index)
        stream >> tables.emplace_back();
    // A stream that ran short may leave a partly filled last table, so none of them is returned.
    if (stream.status() != QDataStream::Ok)
        throw Error(tr("Base Access illisible: %1").arg(path));
    return tables;
}

std::vector<AccessTable> readIsolated(const QString& path)
{
    // A file of 10 MiB gets 64 + 160 = 224 MiB.
    const IsolationLimits limits{baseMemory + memoryPerFileByte * QFileInfo(path).size(),
                                 readingTime};
    const auto packed = runIsolated(accessReading, path.toUtf8(), limits);
    // An `Error` met while reading comes back inside the bytes; this branch is for a call that
    // gave no bytes at all.
    if (!packed)
        throw Error(tr("Base Access endommagée, sa lecture a été abandonnée: %1").arg(path));
    return unpack(*packed, path);
}

class AccessDatabase final : public Database {
public:
    explicit AccessDatabase(const QString& path)
    {
        for (AccessTable& table : readIsolated(path)) {
            // The list keeps the file's order, which the map, sorted by name, would lose.
            tables_ << table.name;
            contents_[table.name] = std::move(table.contents);
        }
    }

    QStringList tables() const override { return tables_; }
    void createTable(const QString&, const std::vector<ColumnDefinition>&) override { refuse(); }
    void insert(const QString&, const QVariantList&) override { refuse(); }
    void dropTable(const QString&) override { refuse(); }

    bool execute(const SqlStatement& statement, const SqlJournal& journal) override
    {
        // Failure is told by the result, as `Database` asks of `execute`, where the other changes
        // throw.
        journalStatement(statement, journal, readOnlyMessage());
        return false;
    }

    bool writable() const override { return false; }
    void startTransaction() override { refuse(); }
    void commitTransaction() override { refuse(); }
    // Nothing to undo: `startTransaction` throws before `beginTransaction` counts a level, so
    // `rollback` returns early.
    void rollbackTransaction() override {}

private:
    static QString readOnlyMessage()
    {
        return tr("Une base Access ( .mdb ) peut être lue, mais pas modifiée.\r"
                  "Il faut utiliser une base SQLite ou SQL Server pour cette opération.");
    }

    [[noreturn]] static void refuse() { throw Error(readOnlyMessage()); }

    // `at` throws for an unknown name, but `Database` passes names through `checkedTable`, which
    // gives the spelling in `tables_`, the same as the map's keys.
    DataTable readTable(const QString& name) const override { return contents_.at(name); }

    QStringList tables_;
    std::map<QString, DataTable> contents_;
};

} // namespace

std::unique_ptr<Database> openAccessDatabase(const QString& path)
{
    return std::make_unique<AccessDatabase>(path);
}

} // namespace quimbel
