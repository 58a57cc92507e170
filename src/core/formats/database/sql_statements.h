#pragma once

#include "core/formats/database/database.h"

// The statements that the bases are sent. Names are quoted, and a name that a column could not
// take is refused; values are never part of the text but bound to its "?" marks.

namespace quimbel {

struct SqlStatement {
    QString text;
    QVariantList values;

    bool operator==(const SqlStatement&) const = default;
};

/// A condition that a column holds a value, of which several may be joined.
struct SqlEquals {
    QString column;
    QVariant value;
};

QString RemplacerEspacesSQL(const QString& name);
/// "[name]". Throws Error for a name that brackets cannot hold, or that a column could not take.
QString CrochetsSQL(const QString& name);

SqlStatement SQLCreerTable(const QString& table, const std::vector<ColumnDefinition>& columns);
SqlStatement SQLInserer(const QString& table, const QVariantList& values);
/// Every condition must hold. No column names means all of them.
SqlStatement SQLSelectionner(const QStringList& columns, const QString& table,
                             const std::vector<SqlEquals>& conditions);
SqlStatement SQLToutSelectionner(const QString& table);
SqlStatement SQLToutSelectionnerTrie(const QString& table, const QStringList& order);
SqlStatement SQLSupprimerTable(const QString& table);

} // namespace quimbel
