/*
 * Creates a database table from a report and inserts its rows one by one. The column definitions
 * are worked out first, from the titles and the contents, and then serve twice: to create the
 * table and to convert each row's texts to the matching types. A failed creation ends the export,
 * while a refused row only turns the answer to false. Rows inserted before a failure are not
 * withdrawn here.
 */
#include "core/model/table/database_export.h"

#include "core/formats/database/database.h"
#include "core/formats/database/sql_runner.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/string_table.h"

#include <algorithm>

namespace quimbel {

namespace {

constexpr auto sqlRealType = "Double Precision";
constexpr auto sqlTextType = "VarChar(255)";

std::vector<ColumnDefinition> exportedColumns(const TTabString& report, bool primaryKey)
{
    std::vector<ColumnDefinition> columns;
    for (int column = 1; column <= report.NbColonne; ++column) {
        const QString& title = report.TitreCol[column];
        const QString name = RemplacerEspacesSQL(title);
        if (name != title)
            JournalAvertissement(true, {title + tr(": Titre de colonne avec espace"),
                                        tr("Nouveau titre de la colonne: ") + name});
        // One text that is not a number makes the whole column text: "1", "2.5" and "A" give
        // VarChar. A report without rows gives real columns, since all_of is true for nothing.
        const bool numbers = std::ranges::all_of(
            report.Ligne, [&](const TLigne& row) { return EstReel(row.Cell[column]); });
        columns.push_back({name, numbers ? sqlRealType : sqlTextType, primaryKey && column == 1});
    }
    return columns;
}

QVariantList exportedValues(const TLigne& row, const std::vector<ColumnDefinition>& columns)
{
    QVariantList values;
    // Report cells are numbered from 1, so the counter starts there and advances in step with the
    // definitions.
    for (int column = 1; const ColumnDefinition& definition : columns) {
        const QString& text = row.Cell[column++];
        values << (definition.type == sqlRealType ? QVariant(TexteEnReel(text)) : QVariant(text));
    }
    return values;
}

// Only Error is caught and journalled; any other exception goes on to the caller.
bool runOrJournal(const QString& failureTitle, const auto& action)
{
    try {
        action();
        return true;
    } catch (const Error& error) {
        JournalAvertissement(true, {failureTitle, error.message()});
        return false;
    }
}

} // namespace

bool SQL_Exporter(const TTabString& report, Database& base, const QString& table, bool primaryKey)
{
    const std::vector<ColumnDefinition> columns = exportedColumns(report, primaryKey);
    if (!runOrJournal(tr("Echec ( Création de la table )"),
                      [&] { base.createTable(table, columns); }))
        return false;

    // Inserts use the name that the base itself gives for the new table, or the requested one if
    // the lookup finds nothing.
    const QString created = base.findTable(table).value_or(table);
    const SqlJournal failure{.title = tr("Echec ( Ajout d'une ligne )"), .journalFailure = true};
    bool complete = true;
    for (std::size_t index = 0; index < report.Ligne.size(); ++index) {
        const TLigne& row = report.Ligne[index];
        if (row.IsVide())
            JournalAvertissement(true,
                                 {tr("Supression d'une ligne vide"), tr("Ligne n°%1").arg(index)});
        else
            complete &= base.execute(SQLInserer(created, exportedValues(row, columns)), failure);
    }
    return complete;
}

} // namespace quimbel
