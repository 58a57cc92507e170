/*
 * Turns an insert, update or delete of one product into a single statement and runs it in its own
 * transaction. The public functions look up the class's table, build the statement and hand it to
 * runInTransaction. Inserts and updates both take their values from columnValue, so a column is
 * stored alike by either.
 */
#include "product_database/base/product_edits.h"

#include "core/formats/database/database_transaction.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"
#include "product_database/base/statement_run.h"

namespace quimbel::dusquel {

namespace {

constexpr int packingColumn = 11;

QStringList productColumnList()
{
    QStringList columns;
    for (const QStringView name : productColumnNames)
        columns << name.toString();
    return columns;
}

QVariant columnValue(const TProduit& product, int column)
{
    // Tested first, as number() would give the unrounded value: a Colisage of 2.5 is stored as the
    // whole number 3.
    if (column == packingColumn)
        return qRound64(product.Colisage);
    if (const std::optional<double> number = product.number(column))
        return *number;
    return product.Champ(column);
}

void runInTransaction(Database& base, const SqlStatement& statement)
{
    // If runOrThrow throws, commit is skipped and the transaction leaves scope uncommitted.
    DatabaseTransaction transaction(base);
    runOrThrow(base, statement);
    transaction.commit();
}

} // namespace

QVariantList productValues(const TProduit& product)
{
    QVariantList values;
    for (int column = 0; column < productColumnCount; ++column)
        values << columnValue(product, column);
    return values;
}

std::vector<SqlEquals> changedColumns(const TProduit& original, const TProduit& edited)
{
    std::vector<SqlEquals> changes;
    for (int column = 0; column < productColumnCount; ++column) {
        // Compares the shown texts, not the values, so a difference too small to show is not
        // written.
        if (edited.Champ(column) != original.Champ(column))
            changes.push_back({productColumnNames[column].toString(), columnValue(edited, column)});
    }
    return changes;
}

void AjouterProduit(Database& base, const QString& productClass, const TProduit& product)
{
    const QString table = base.findTable(productClass).value_or(productClass);
    runInTransaction(base, SQLInsererColonnes(table, productColumnList(), productValues(product)));
}

void ModifierProduit(Database& base, const QString& productClass, const TProduit& original,
                     const TProduit& edited)
{
    const std::vector<SqlEquals> changes = changedColumns(original, edited);
    // An update needs at least one column to set.
    if (changes.empty())
        return;
    const QString table = base.findTable(productClass).value_or(productClass);
    // The row is found by the code it had before the edit, as CODE may itself be among the
    // changes.
    runInTransaction(base, SQLMettreAJour(table, changes, {{"CODE", original.Code}}));
}

void SupprimerProduit(Database& base, const QString& productClass, const QString& code)
{
    const QString table = base.findTable(productClass).value_or(productClass);
    runInTransaction(base, SQLSupprimerLignes(table, {{"CODE", code}}));
}

} // namespace quimbel::dusquel
