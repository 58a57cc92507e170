#include "core/formats/database/sql_runner.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"

#include <QSqlError>
#include <QSqlQuery>

namespace quimbel {

namespace {

/// Never empty for a failure, which an empty text would hide.
QString failureOf(const QSqlQuery& query)
{
    const QString text = query.lastError().text().trimmed();
    return text.isEmpty() ? tr("Erreur inconnue de la base de données") : text;
}

QString runStatement(QSqlQuery& query, const SqlStatement& sql)
{
    if (!query.prepare(sql.text))
        return failureOf(query);
    for (const QVariant& value : sql.values)
        query.addBindValue(value);
    if (!query.exec())
        return failureOf(query);
    return {};
}

} // namespace

void journalStatement(const SqlStatement& sql, const SqlJournal& journal, const QString& failure)
{
    if (failure.isEmpty() && journal.journalSuccess)
        quimbel::journal().Texte(journal.successText);
    if (!failure.isEmpty() && journal.journalFailure)
        JournalAvertissement(true, {journal.title, failure, tr("Requete SQL: ") + sql.text});
}

bool ExecuterRequeteSQL(QSqlQuery& query, const SqlStatement& sql, const SqlJournal& journal,
                        QString* failure)
{
    const QString message = runStatement(query, sql);
    journalStatement(sql, journal, message);
    if (failure)
        *failure = message;
    return message.isEmpty();
}

bool ExecuterCommandeSQL(const QSqlDatabase& base, const SqlStatement& sql,
                         const SqlJournal& journal, QString* failure)
{
    QSqlQuery command(base);
    return ExecuterRequeteSQL(command, sql, journal, failure);
}

} // namespace quimbel
