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

/// A LIKE pattern, whose escape is "\\", that matches at least every text holding `text`, letter
/// case ignored as Qt ignores it. The engines fold ASCII letters alone, so any other letter, and
/// any letter that one of another script folds to, stands for any one character.
QString SqlMotifContenant(const QString& text);
/// The rows of the tables in which one of the `searched` columns is like the pattern, with the
/// `columns` named, each after the index of its table in the list: one statement for them all.
/// `upperCase` compares the columns in capitals, for an engine whose LIKE may heed letter case,
/// and then wants the pattern in capitals too.
SqlStatement SQLSelectionnerSemblables(const QStringList& tables, const QStringList& columns,
                                       const QStringList& searched, const QString& pattern,
                                       bool upperCase);
SqlStatement SQLToutSelectionnerTrie(const QString& table, const QStringList& order);
SqlStatement SQLSupprimerTable(const QString& table);

/// A row whose values follow the columns named, in their order.
SqlStatement SQLInsererColonnes(const QString& table, const QStringList& columns,
                                const QVariantList& values);
/// Sets each column to its value in the rows where every condition holds.
SqlStatement SQLMettreAJour(const QString& table, const std::vector<SqlEquals>& values,
                            const std::vector<SqlEquals>& conditions);
/// Every row when there is no condition.
SqlStatement SQLSupprimerLignes(const QString& table, const std::vector<SqlEquals>& conditions);
SqlStatement SQLRenommerTable(const QString& table, const QString& newName);

/// Where a column of a rebuilt table takes its values: a column of the old one, or nothing.
struct SqlColumnSource {
    QString column;
    QString from; ///< Empty leaves the new column empty.
};
/// Copies every row of `from` into `to`, column by column.
SqlStatement SQLRecopierLignes(const QString& from, const QString& to,
                               const std::vector<SqlColumnSource>& columns);

} // namespace quimbel
