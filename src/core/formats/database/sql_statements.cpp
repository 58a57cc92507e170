#include "core/formats/database/sql_statements.h"

#include "core/formats/database/column_names.h"
#include "core/foundation/error.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

/// A number or a text with a colon would be read as something else than a name.
bool isNameFault(ColumnNameCheck check)
{
    using enum ColumnNameCheck;
    return check == wholeNumber || check == realNumber || check == empty ||
           check == forbiddenCharacter;
}

bool hasControlCharacter(const QString& name)
{
    return std::ranges::any_of(
        name, [](QChar letter) { return letter.category() == QChar::Other_Control; });
}

QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << CrochetsSQL(name);
    return quoted.join(", ");
}

QString placeholders(qsizetype count)
{
    return u'(' + QStringList(count, "?").join(", ") + u')';
}

} // namespace

QString RemplacerEspacesSQL(const QString& name)
{
    return EspacesEnSoulignes(name);
}

QString CrochetsSQL(const QString& name)
{
    const ColumnNameCheck check = VerifierNomColonne(name, {});
    if (isNameFault(check))
        throw Error(tr("Nom non valide dans une requête SQL: \"%1\" ( %2 )")
                        .arg(name, TexteValiditeColonne(check)));
    if (name.contains(u'[') || name.contains(u']') || hasControlCharacter(name))
        throw Error(tr("Nom non valide dans une requête SQL: \"%1\" ( %2 )")
                        .arg(name, TexteValiditeColonne(ColumnNameCheck::forbiddenCharacter)));
    return u'[' + name + u']';
}

SqlStatement SQLCreerTable(const QString& table, const std::vector<ColumnDefinition>& columns)
{
    QStringList parts;
    for (const ColumnDefinition& column : columns)
        parts << CrochetsSQL(column.name) + u' ' + column.type +
                     (column.key ? " NOT NULL PRIMARY KEY" : "");
    return {"CREATE TABLE " + CrochetsSQL(table) + " (" + parts.join(", ") + u')', {}};
}

SqlStatement SQLInserer(const QString& table, const QVariantList& values)
{
    return {"INSERT INTO " + CrochetsSQL(table) + " VALUES " + placeholders(values.size()), values};
}

SqlStatement SQLSelectionner(const QStringList& columns, const QString& table,
                             const std::vector<SqlEquals>& conditions)
{
    SqlStatement statement{"SELECT " + (columns.isEmpty() ? "*" : quotedList(columns)) + " FROM " +
                               CrochetsSQL(table),
                           {}};
    QStringList tests;
    for (const SqlEquals& condition : conditions) {
        tests << CrochetsSQL(condition.column) + " = ?";
        statement.values << condition.value;
    }
    if (!tests.isEmpty())
        statement.text += " WHERE " + tests.join(" AND ");
    return statement;
}

SqlStatement SQLToutSelectionner(const QString& table)
{
    return SQLSelectionner({}, table, {});
}

SqlStatement SQLToutSelectionnerTrie(const QString& table, const QStringList& order)
{
    SqlStatement statement = SQLToutSelectionner(table);
    statement.text += " ORDER BY " + quotedList(order);
    return statement;
}

SqlStatement SQLSupprimerTable(const QString& table)
{
    return {"DROP TABLE " + CrochetsSQL(table), {}};
}

} // namespace quimbel
