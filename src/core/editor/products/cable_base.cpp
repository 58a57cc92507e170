/*
 * Answers lookups of cable values from a database opened in the constructor. A lookup goes from a
 * table name to its cached contents, then from a code to a row and from a column name to a cell.
 * Tables are read at first use into loaded_, which the const methods fill, so later changes in the
 * base are not seen.
 */
#include "core/editor/products/cable_base.h"

#include "core/foundation/error.h"

namespace quimbel {

// Members initialise in their declared order: base_ needs options_, and tables_ needs base_.
CableBase::CableBase(TOptionZVCCable options)
    : options_(std::move(options)), base_(openDatabase(options_.ConnectionString)),
      tables_(base_->tables())
{
    if (options_.UseMemeBaseZVB) {
        for (const QStringView name : productColumnNames)
            columns_ << name.toString();
    } else {
        columns_ = columnsOf(options_.NomTableCable);
    }
}

QStringList CableBase::columnsOf(const QString& table) const
{
    return hasClass(table) ? load(table).data.columns : QStringList();
}

const DataTable* CableBase::tableData(const QString& table) const
{
    return hasClass(table) ? &load(table).data : nullptr;
}

// A std::map keeps its nodes in place, so the references handed out stay valid while other tables
// load.
const CableBase::LoadedTable& CableBase::load(const QString& table) const
{
    const QString key = table.toCaseFolded();
    if (const auto found = loaded_.find(key); found != loaded_.end())
        return found->second;

    LoadedTable loaded;
    try {
        loaded.data = base_->read(table);
    } catch (const Error&) {
        // Kept without columns, or each repaint would try again; the links then say which column
        // is missing.
    }
    if (const auto code = loaded.data.columnIndex(u"CODE")) {
        // Walking backwards lets the first row win: with one code in rows 2 and 5, 5 is stored and
        // then replaced by 2.
        for (std::size_t row = loaded.data.rows.size(); row-- > 0;)
            loaded.rows[loaded.data.rows[row][*code].toString().toCaseFolded()] = row;
    }
    return loaded_[key] = std::move(loaded);
}

bool CableBase::hasClass(const QString& table) const
{
    return tables_.contains(table, Qt::CaseInsensitive);
}

bool CableBase::hasColumn(const QString& table, const QString& column) const
{
    return hasClass(table) && load(table).data.columnIndex(column);
}

std::optional<QString> CableBase::value(const QString& table, const QString& code, int column) const
{
    return namedValue(table, code, productColumnNames.at(column).toString());
}

std::optional<QString> CableBase::namedValue(const QString& table, const QString& code,
                                             const QString& column) const
{
    if (!hasColumn(table, column))
        return std::nullopt;
    // hasColumn() has proved that the column exists, so its index can be dereferenced below.
    const LoadedTable& loaded = load(table);
    const auto row = loaded.rows.constFind(code.toCaseFolded());
    if (row == loaded.rows.cend())
        return std::nullopt;
    return loaded.data.rows[*row][*loaded.data.columnIndex(column)].toString();
}

} // namespace quimbel
