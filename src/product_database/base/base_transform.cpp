#include "product_database/base/base_transform.h"

#include "core/editor/products/new_product_base.h"
#include "core/formats/database/database_transaction.h"
#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/model/product/product.h"
#include "product_database/base/class_tables.h"

namespace quimbel::dusquel {

namespace {

constexpr int firstNumberColumn = 9;
constexpr int lastNumberColumn = 11;

/// Where a column of the rebuilt table takes its values from.
struct RebuiltColumn {
    ColumnDefinition definition;
    std::optional<int> source; ///< In the old table.
    bool number = false;
};

struct Rebuild {
    std::vector<RebuiltColumn> columns;
    QStringList report;
};

void dropJournalled(Database& base, const QString& table)
{
    base.execute(SQLSupprimerTable(table),
                 {.successText = table + ": " + tr("Table supprimée"),
                  .title = table + ": " + tr("Echec lors de la suppression de la table"),
                  .journalSuccess = true,
                  .journalFailure = true});
}

void dropPrefixedTables(Database& base, const QString& prefix)
{
    journal().SousTitre(tr("Suppression des tables préfixées"), tr("Préfixe: ") + prefix);
    if (prefix.isEmpty())
        return;
    for (const QString& table : base.tables()) {
        if (!table.startsWith(prefix))
            continue;
        dropJournalled(base, table);
    }
}

void warnReservedColumns(const DataTable& table, const QStringList& reservedWords)
{
    for (const QString& column : table.columns) {
        if (reservedWords.contains(column.toUpper(), Qt::CaseInsensitive))
            JournalAvertissement(true, {tr("Le nom d'une colonne est un mot clé réservé SQL"),
                                        tr("Cette colonne peut poser problème dans la suite du "
                                           "traitement"),
                                        tr("Colonne concernée: ") + column.toUpper()});
    }
}

/// The old column that a standard one takes its values from, with what the report says of it.
std::optional<int> standardSource(const DataTable& table, int standard,
                                  const TransformOptions& options, QStringList& report)
{
    const QString name = productColumnNames[standard].toString();
    const auto renamed = [&](QStringView old) -> std::optional<int> {
        const auto column = table.columnIndex(old);
        if (!column)
            return std::nullopt;
        report << tr("Colonne ajoutée: ") + name << tr("Recopie des données entre colonnes")
               << old.toString() + ": " + tr("Colonne renommée");
        return column;
    };
    if (standard == 1 && options.renameLabel) {
        if (const auto column = renamed(u"LIBELLE"))
            return column;
    }
    if (standard == 12 && options.renameDate) {
        if (const auto column = renamed(u"DATE"))
            return column;
    }
    const auto column = table.columnIndex(name);
    const QString type = productColumn(standard).TypeSQL;
    if (column)
        report << name + ": " + tr("Type de colonne modifié") + " ( " + type + " )";
    else
        report << name + ": " + tr("Colonne ajoutée") + "( " + tr("Type") + ": " + type + " )";
    return column;
}

bool isRenamedAway(const QString& column, const TransformOptions& options)
{
    return (options.renameLabel && column.compare("LIBELLE", Qt::CaseInsensitive) == 0) ||
           (options.renameDate && column.compare("DATE", Qt::CaseInsensitive) == 0);
}

Rebuild planRebuild(const DataTable& table, const TransformOptions& options)
{
    Rebuild plan;
    plan.report << tr("Recherche et ajout des colonnes absentes") + ", " +
                       tr("Modification des types de colonnes");
    for (int standard = 0; standard < productColumnCount; ++standard) {
        const bool number = standard >= firstNumberColumn && standard <= lastNumberColumn;
        plan.columns.push_back({classTableColumns()[standard],
                                standardSource(table, standard, options, plan.report), number});
    }
    for (int column = 0; column < table.columns.size(); ++column) {
        const QString& name = table.columns[column];
        if (IsColonneBase(name) || isRenamedAway(name, options))
            continue;
        if (options.dropExtraColumns) {
            plan.report << tr("Recherche et suppression des colonnes inutiles") + ": " + name +
                               ": " + tr("Colonne supprimée");
            continue;
        }
        // Kept with no declared type, so that its values stay as they were.
        plan.columns.push_back({{name, {}, false}, column, false});
    }
    return plan;
}

/// A price stored as "12,50" becomes the number it says.
QVariant convertedValue(const QVariant& value, bool number)
{
    if (!number || value.isNull())
        return value;
    if (const auto real = LireReelLocal(value.toString().trimmed()))
        return *real;
    return value.toString().trimmed().isEmpty() ? QVariant() : value;
}

void rebuildTable(Database& base, const QString& name, const DataTable& old, const Rebuild& plan)
{
    std::vector<ColumnDefinition> definitions;
    QStringList names;
    for (const RebuiltColumn& column : plan.columns) {
        definitions.push_back(column.definition);
        names << column.definition.name;
    }
    DatabaseTransaction transaction(base);
    base.dropTable(name);
    base.createTable(name, definitions);
    for (const QVariantList& row : old.rows) {
        QVariantList values;
        for (const RebuiltColumn& column : plan.columns)
            values << (column.source ? convertedValue(row[*column.source], column.number)
                                     : QVariant());
        if (!base.execute(SQLInsererColonnes(name, names, values), {}))
            throw Error(tr("Echec lors de la recopie des données entre colonnes"));
    }
    transaction.commit();
}

void transformTable(Database& base, const QString& name, const TransformOptions& options,
                    const QStringList& reservedWords)
{
    journal().LigneVide();
    journal().Titre(tr("Table: ") + name, tr("Table ( nom formaté) : ") + CrochetsSQL(name));
    const DataTable old = base.read(name);
    warnReservedColumns(old, reservedWords);
    const Rebuild plan = planRebuild(old, options);
    try {
        rebuildTable(base, name, old, plan);
    } catch (const Error& failure) {
        JournalAvertissement(true, {name + ": " + tr("Echec de la transformation de la table"),
                                    failure.message(), tr("La table est restée inchangée")});
        return;
    }
    journal().Texte(plan.report);
}

bool rebuildClassTable(Database& base, const QStringList& tables)
{
    journal().SousTitre(tr("Gestion de la table") + " " + standardClassTable);
    try {
        DatabaseTransaction transaction(base);
        if (const auto existing = base.findTable(standardClassTable)) {
            base.dropTable(*existing);
        }
        base.createTable(standardClassTable,
                         {{"NOM", "VarChar(50)", false}, {"DESCRIPTION", "VarChar(100)", false}});
        journal().Texte(QString(standardClassTable) + ": " + tr("Création de la table"));
        for (const QString& table : tables)
            base.insert(standardClassTable, {table.toUpper(), table});
        transaction.commit();
    } catch (const Error& failure) {
        JournalErreurFatale(
            true, {QString(standardClassTable) + ": " + tr("Echec de la création de la table"),
                   failure.message()});
        return false;
    }
    journal().LigneVide();
    journal().Texte(tr("Remplissage de la table: ") + standardClassTable, clBlack, fsBold);
    journal().Texte(tr("Liste des classes ajoutées: "), clBlack, fsBold);
    journal().Texte(tables);
    return true;
}

} // namespace

bool TransformerBase(Database& base, const TransformOptions& options,
                     const QStringList& reservedWords)
{
    if (options.dropPrefixedTables)
        dropPrefixedTables(base, options.prefix);
    QStringList tables = base.tables();
    for (const QString& table : tables) {
        if (table.compare(standardClassTable, Qt::CaseInsensitive) != 0)
            transformTable(base, table, options, reservedWords);
    }
    return rebuildClassTable(base, tables);
}

bool CreerBaseVierge(Database& base)
{
    const QStringList existing = base.tables();
    if (!existing.isEmpty())
        journal().SousTitre(tr("Effacement des tables déjà présentes"));
    for (const QString& table : existing)
        dropJournalled(base, table);
    journal().SousTitre(tr("Création de la table") + standardClassTable);
    try {
        DatabaseTransaction transaction(base);
        base.createTable(standardClassTable,
                         {{"NOM", "VarChar(50)", false}, {"DESCRIPTION", "VarChar(100)", false}});
        journal().Texte(QString(standardClassTable) + ": " + tr("Création de la table"));
        journal().SousTitre(tr("Ajout de nouvelles classes génériques"));
        journal().Texte(tr("Liste des nouvelles classes générique: "), clBlack, fsBold);
        for (const TBaseClasse& productClass : defaultProductClasses()) {
            const QString line = productClass.Nom + ", " + productClass.NomDetail;
            journal().Texte(tr("Classe: ") + line);
            base.insert(standardClassTable, {productClass.Nom, productClass.NomDetail});
            base.createTable(productClass.Nom, classTableColumns());
            journal().Texte(tr("Ajout: ") + line);
        }
        transaction.commit();
    } catch (const Error& failure) {
        JournalErreurFatale(true, {tr("Echec de la création de la base"), failure.message()});
        return false;
    }
    return true;
}

} // namespace quimbel::dusquel
