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

QString conditionsText(const std::vector<SqlEquals>& conditions, QVariantList& values)
{
    QStringList tests;
    for (const SqlEquals& condition : conditions) {
        tests << CrochetsSQL(condition.column) + " = ?";
        values << condition.value;
    }
    return tests.isEmpty() ? QString() : " WHERE " + tests.join(" AND ");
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
    statement.text += conditionsText(conditions, statement.values);
    return statement;
}

SqlStatement SQLToutSelectionner(const QString& table)
{
    return SQLSelectionner({}, table, {});
}

QString SqlMotifContenant(const QString& text)
{
    // Two letters of other scripts fold to "k" and "s" in Qt: U+212A and U+017F.
    static const QString foldedInto = "kKsS";
    static const QString special = "%_[\\";
    QString pattern = "%";
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar letter = text[index];
        if (letter.isHighSurrogate() && index + 1 < text.size())
            ++index; // One character of the engine.
        if (letter.unicode() >= 0x80 || foldedInto.contains(letter))
            pattern += u'_';
        else if (special.contains(letter))
            pattern += u'\\' + letter;
        else
            pattern += letter;
    }
    return pattern + u'%';
}

SqlStatement SQLSelectionnerSemblables(const QStringList& tables, const QStringList& columns,
                                       const QStringList& searched, const QString& pattern,
                                       bool upperCase)
{
    SqlStatement statement;
    QStringList tests;
    for (const QString& column : searched)
        tests << (upperCase ? "UPPER(" + CrochetsSQL(column) + u')' : CrochetsSQL(column)) +
                     " LIKE ? ESCAPE '\\'";
    QStringList selects;
    for (qsizetype index = 0; index < tables.size(); ++index) {
        selects << "SELECT " + QString::number(index) + ", " + quotedList(columns) + " FROM " +
                       CrochetsSQL(tables[index]) + " WHERE " + tests.join(" OR ");
        for (qsizetype test = 0; test < tests.size(); ++test)
            statement.values << pattern;
    }
    statement.text = selects.join(" UNION ALL ");
    return statement;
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

SqlStatement SQLInsererColonnes(const QString& table, const QStringList& columns,
                                const QVariantList& values)
{
    return {"INSERT INTO " + CrochetsSQL(table) + " (" + quotedList(columns) + ") VALUES " +
                placeholders(values.size()),
            values};
}

SqlStatement SQLMettreAJour(const QString& table, const std::vector<SqlEquals>& values,
                            const std::vector<SqlEquals>& conditions)
{
    SqlStatement statement{"UPDATE " + CrochetsSQL(table) + " SET ", {}};
    QStringList sets;
    for (const SqlEquals& value : values) {
        sets << CrochetsSQL(value.column) + " = ?";
        statement.values << value.value;
    }
    statement.text += sets.join(", ") + conditionsText(conditions, statement.values);
    return statement;
}

SqlStatement SQLSupprimerLignes(const QString& table, const std::vector<SqlEquals>& conditions)
{
    SqlStatement statement{"DELETE FROM " + CrochetsSQL(table), {}};
    statement.text += conditionsText(conditions, statement.values);
    return statement;
}

SqlStatement SQLRenommerTable(const QString& table, const QString& newName)
{
    return {"ALTER TABLE " + CrochetsSQL(table) + " RENAME TO " + CrochetsSQL(newName), {}};
}

SqlStatement SQLRecopierLignes(const QString& from, const QString& to,
                               const std::vector<SqlColumnSource>& columns)
{
    QStringList targets;
    QStringList sources;
    for (const SqlColumnSource& column : columns) {
        targets << CrochetsSQL(column.column);
        sources << (column.from.isEmpty() ? QStringLiteral("NULL") : CrochetsSQL(column.from));
    }
    return {"INSERT INTO " + CrochetsSQL(to) + " (" + targets.join(", ") + ") SELECT " +
                sources.join(", ") + " FROM " + CrochetsSQL(from),
            {}};
}

} // namespace quimbel
