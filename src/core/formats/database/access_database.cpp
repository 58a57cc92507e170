#include "core/formats/database/access_database.h"

#include "core/formats/database/sql_runner.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QFile>

// GLib has a member of that name, and must be seen before mdbtools opens its extern "C".
#pragma push_macro("signals")
#undef signals
#include <glib.h>

#include <mdbtools.h>
#pragma pop_macro("signals")

#include <array>

namespace quimbel {

namespace {

/// The library gives every value as a text.
QVariant accessValue(const MdbColumn& column, const char* bound)
{
    const QString text = QString::fromUtf8(bound);
    switch (column.col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        return text.isEmpty() ? QVariant() : QVariant(text.toInt());
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return text.isEmpty() ? QVariant() : QVariant(QString(text).replace(u',', u'.').toDouble());
    case MDB_BINARY:
    case MDB_OLE:
        return {};
    default:
        return text;
    }
}

class AccessDatabase final : public Database {
public:
    explicit AccessDatabase(const QString& path)
        : file_(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS), &mdb_close)
    {
        if (!file_ || !mdb_read_catalog(file_.get(), MDB_TABLE))
            throw Error(tr("Base Access illisible: %1").arg(path));
        mdb_set_date_fmt(file_.get(), "%d/%m/%Y");
        for (unsigned index = 0; index < file_->num_catalog; ++index) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file_->catalog, index));
            if (mdb_is_user_table(entry))
                tables_ << QString::fromUtf8(entry->object_name);
        }
    }

    QStringList tables() const override { return tables_; }
    void createTable(const QString&, const std::vector<ColumnDefinition>&) override { refuse(); }
    void insert(const QString&, const QVariantList&) override { refuse(); }
    void dropTable(const QString&) override { refuse(); }

    bool execute(const SqlStatement& statement, const SqlJournal& journal) override
    {
        journalStatement(statement, journal, readOnlyMessage());
        return false;
    }

private:
    static QString readOnlyMessage()
    {
        return tr("Une base Access ( .mdb ) peut être lue, mais pas modifiée.\r"
                  "Il faut utiliser une base SQLite ou SQL Server pour cette opération.");
    }

    [[noreturn]] static void refuse() { throw Error(readOnlyMessage()); }

    DataTable readTable(const QString& name) const override
    {
        const std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> definition(
            mdb_read_table_by_name(file_.get(), name.toUtf8().data(), MDB_TABLE),
            &mdb_free_tabledef);
        if (!definition || !mdb_read_columns(definition.get()))
            throw Error(aboutSource(tr("La table %1 est illisible.").arg(name)));
        const auto column = [&](int index) -> const MdbColumn& {
            return *static_cast<MdbColumn*>(g_ptr_array_index(definition->columns, index));
        };

        DataTable table;
        const int count = int(definition->num_cols);
        std::vector<std::array<char, MDB_BIND_SIZE>> bound(count);
        for (int index = 0; index < count; ++index) {
            table.columns << QString::fromUtf8(column(index).name);
            mdb_bind_column(definition.get(), index + 1, bound[index].data(), nullptr);
        }
        mdb_rewind_table(definition.get());
        while (mdb_fetch_row(definition.get())) {
            QVariantList& row = table.rows.emplace_back();
            for (int index = 0; index < count; ++index)
                row << accessValue(column(index), bound[index].data());
        }
        return table;
    }

    std::unique_ptr<MdbHandle, decltype(&mdb_close)> file_;
    QStringList tables_;
};

} // namespace

std::unique_ptr<Database> openAccessDatabase(const QString& path)
{
    return std::make_unique<AccessDatabase>(path);
}

} // namespace quimbel
