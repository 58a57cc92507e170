/*
 * Reads the user tables of an Access file through mdbtools and copies them into `AccessTable`
 * values. `openAccessFile` checks the file and loads its catalogue, `readAccessFile` walks that
 * catalogue, and `readAccessTable` binds one text buffer per column, which the fetched rows
 * overwrite in turn. `accessValue` turns those texts into values before the next fetch. Smart
 * pointers own the file handle and the table definitions, so both are released when an `Error` is
 * thrown.
 */
#include "core/formats/database/access_file.h"

#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QFile>
#include <QFileInfo>

// GLib has a member of that name, and must be seen before mdbtools opens its extern "C".
#pragma push_macro("signals")
#undef signals
#include <glib.h>

#include <mdbtools.h>
#pragma pop_macro("signals")

#include <array>

namespace quimbel {

namespace {

using AccessHandle = std::unique_ptr<MdbHandle, decltype(&mdb_close)>;

/// The library gives every value as a text.
QVariant accessValue(const MdbColumn& column, const char* bound)
{
    const QString text = QString::fromUtf8(bound);
    switch (column.col_type) {
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
        // An empty text stands for a missing number, so it becomes null and not 0.
        return text.isEmpty() ? QVariant() : QVariant(text.toInt());
    case MDB_MONEY:
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_NUMERIC:
        return text.isEmpty() ? QVariant() : QVariant(QString(text).replace(u',', u'.').toDouble());
    case MDB_BINARY:
    case MDB_OLE:
        // The contents are dropped, though `accessType` still reports the column's declared type.
        return {};
    default:
        // Booleans, dates, memos and GUIDs stay texts as well.
        return text;
    }
}

FieldType accessType(const MdbColumn& column)
{
    switch (column.col_type) {
    case MDB_BOOL:
        return FieldType::ftBoolean;
    case MDB_BYTE:
        return FieldType::ftWord;
    case MDB_INT:
        return FieldType::ftSmallint;
    case MDB_LONGINT:
        return column.is_long_auto ? FieldType::ftAutoInc : FieldType::ftInteger;
    case MDB_MONEY:
        return FieldType::ftCurrency;
    case MDB_FLOAT:
        return FieldType::ftSingle;
    case MDB_DOUBLE:
        return FieldType::ftFloat;
    case MDB_DATETIME:
        return FieldType::ftDateTime;
    case MDB_BINARY:
        return FieldType::ftVarBytes;
    case MDB_TEXT:
        return FieldType::ftWideString;
    case MDB_OLE:
        return FieldType::ftBlob;
    case MDB_MEMO:
        return FieldType::ftMemo;
    case MDB_REPID:
        return FieldType::ftGuid;
    case MDB_NUMERIC:
        return FieldType::ftFMTBcd;
    default:
        return FieldType::ftUnknown;
    }
}

// Also refuses a file that is not a whole number of pages: with pages of 4096 bytes, 10000 bytes
// leave a rest of 1808.
AccessHandle openAccessFile(const QString& path)
{
    AccessHandle file(mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS), &mdb_close);
    if (!file || !mdb_read_catalog(file.get(), MDB_TABLE))
        throw Error(tr("Base Access illisible: %1").arg(path));
    // The library reads past the end of a cut file as empty pages, without a word.
    if (QFileInfo(path).size() % file->fmt->pg_size != 0)
        throw Error(tr("Base Access tronquée: %1").arg(path));
    // `accessValue` passes dates on as texts, so the format set here carries through to the
    // callers.
    mdb_set_date_fmt(file.get(), "%d/%m/%Y");
    return file;
}

DataTable readAccessTable(MdbHandle& file, const QString& path, const QString& name)
{
    // The definition owns the columns that the lambda below refers to, so it must live until the
    // last row is read.
    const std::unique_ptr<MdbTableDef, decltype(&mdb_free_tabledef)> definition(
        mdb_read_table_by_name(&file, name.toUtf8().data(), MDB_TABLE), &mdb_free_tabledef);
    if (!definition || !mdb_read_columns(definition.get()))
        throw Error(path + ": " + tr("La table %1 est illisible.").arg(name));
    const auto column = [&](int index) -> const MdbColumn& {
        return *static_cast<MdbColumn*>(g_ptr_array_index(definition->columns, index));
    };

    DataTable table;
    const int count = int(definition->num_cols);
    // Sized once and never grown, since the library keeps the address of each buffer from the
    // binding to the last fetch.
    std::vector<std::array<char, MDB_BIND_SIZE>> bound(count);
    for (int index = 0; index < count; ++index) {
        table.columns << QString::fromUtf8(column(index).name);
        table.types.push_back(accessType(column(index)));
        // The library numbers columns from 1.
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

} // namespace

// One unreadable table fails the whole file: the tables already read are dropped with the
// exception.
std::vector<AccessTable> readAccessFile(const QString& path)
{
    const AccessHandle file = openAccessFile(path);
    std::vector<AccessTable> tables;
    for (unsigned index = 0; index < file->num_catalog; ++index) {
        auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(file->catalog, index));
        if (mdb_is_user_table(entry)) {
            const QString name = QString::fromUtf8(entry->object_name);
            tables.push_back({name, readAccessTable(*file, path, name)});
        }
    }
    return tables;
}

} // namespace quimbel
