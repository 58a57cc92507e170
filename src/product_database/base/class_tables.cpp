#include "product_database/base/class_tables.h"

#include "core/formats/database/database_transaction.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"
#include "product_database/base/statement_run.h"

namespace quimbel::dusquel {

namespace {

constexpr auto classNameColumn = "NOM";
constexpr auto classDescriptionColumn = "DESCRIPTION";
constexpr auto cabinetViewColumn = u"VUE_ARMOIRE";

} // namespace

std::vector<ColumnDefinition> classTableColumns()
{
    std::vector<ColumnDefinition> columns;
    for (int index = 0; index < productColumnCount; ++index)
        columns.push_back(
            {productColumnNames[index].toString(), productColumn(index).TypeSQL, index == 0});
    return columns;
}

QStringList classesOf(const QStringList& tables)
{
    QStringList classes;
    for (const QString& table : tables) {
        if (!table.startsWith("ZV_"))
            classes << table;
    }
    return classes;
}

bool BaseAncienne(const Database& base)
{
    const QStringList tables = base.tables();
    if (tables.size() < 2)
        return false;
    // The class table never has the column: the first class says how old the base is.
    const QStringList classes = classesOf(tables);
    if (classes.isEmpty())
        return false;
    return !base.read(classes.front()).columnIndex(cabinetViewColumn).has_value();
}

void CreerClasse(Database& base, const QString& classTable, const QString& name,
                 const QString& detail)
{
    const QString table = base.findTable(classTable).value_or(classTable);
    DatabaseTransaction transaction(base);
    runOrThrow(base, SQLInsererColonnes(table, {classNameColumn, classDescriptionColumn},
                                        {name.toUpper(), detail}));
    runOrThrow(base, SQLCreerTable(name, classTableColumns()));
    transaction.commit();
}

void SupprimerClasse(Database& base, const QString& classTable, const QString& name)
{
    const QString table = base.findTable(classTable).value_or(classTable);
    DatabaseTransaction transaction(base);
    if (const auto dropped = base.findTable(name))
        runOrThrow(base, SQLSupprimerTable(*dropped));
    if (base.findTable(table))
        runOrThrow(base, SQLSupprimerLignes(table, {{classNameColumn, name.toUpper()}}));
    transaction.commit();
}

void ModifierDescriptionClasse(Database& base, const QString& classTable, const QString& name,
                               const QString& detail)
{
    const QString table = base.findTable(classTable).value_or(classTable);
    DatabaseTransaction transaction(base);
    runOrThrow(
        base, SQLMettreAJour(table, {{classDescriptionColumn, detail}}, {{classNameColumn, name}}));
    transaction.commit();
}

QString DescriptionClasse(const Database& base, const QString& classTable, const QString& name)
{
    if (!base.findTable(classTable))
        return {};
    const DataTable table = base.read(classTable);
    const auto nameColumn = table.columnIndex(u"NOM");
    const auto descriptionColumn = table.columnIndex(u"DESCRIPTION");
    if (!nameColumn || !descriptionColumn)
        return {};
    for (const QVariantList& row : table.rows) {
        if (row[*nameColumn].toString().compare(name, Qt::CaseInsensitive) == 0)
            return row[*descriptionColumn].toString();
    }
    return {};
}

std::optional<TProduit> ChercherProduit(const Database& base, const QString& productClass,
                                        const QString& code)
{
    for (const TProduit& product : readProducts(base.read(productClass))) {
        if (product.Code.compare(code, Qt::CaseInsensitive) == 0)
            return product;
    }
    return std::nullopt;
}

QString TexteProduitTrouve(const TProduit& product)
{
    return product.Code + u'/' + product.Description + u'/' + product.Fabricant;
}

} // namespace quimbel::dusquel
