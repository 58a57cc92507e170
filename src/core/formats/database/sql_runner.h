#pragma once

#include "core/formats/database/sql_statements.h"

class QSqlDatabase;
class QSqlQuery;

// Every statement that a base is sent goes through these two, which never throw.

namespace quimbel {

/// What the journal is told of a statement.
struct SqlJournal {
    QString successText; ///< A paragraph, when `journalSuccess`.
    QString title;       ///< Of the warning, when `journalFailure`.
    bool journalSuccess = false;
    bool journalFailure = false;
};

/// Tells the journal how a statement went, as it asks; `failure` is empty for a success.
void journalStatement(const SqlStatement& sql, const SqlJournal& journal, const QString& failure);

/// Runs a statement that gives rows, and leaves the query before the first. The base's message
/// goes to `failure`.
bool ExecuterRequeteSQL(QSqlQuery& query, const SqlStatement& sql, const SqlJournal& journal,
                        QString* failure = nullptr);
/// Runs a statement that changes the base.
bool ExecuterCommandeSQL(const QSqlDatabase& base, const SqlStatement& sql,
                         const SqlJournal& journal, QString* failure = nullptr);

} // namespace quimbel
