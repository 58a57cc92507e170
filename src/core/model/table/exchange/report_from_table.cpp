/*
 * Copies tables into a report, one call for each table. The first table sets the report's title,
 * column count and column titles; later ones only add their rows below. Titles are either numbered
 * or read from the table's first row and checked as column names, and each one refused is
 * described in the returned list. The width is checked before the report is touched, so an Error
 * leaves it unchanged.
 */
#include "core/model/table/exchange/report_from_table.h"

#include "core/formats/database/column_names.h"
#include "core/foundation/error.h"
#include "core/foundation/text/cutting.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/string_table.h"
#include "core/model/table/table.h"

namespace quimbel {
namespace {

QStringList takeColumnTitles(const TTableau& table, TTabString& report, bool numbered)
{
    QStringList replaced;
    for (int column = 1; column <= report.NbColonne; ++column) {
        QString& title = report.TitreCol[column];
        // The numbered name, such as C3 for column 3, is set first as a fallback. A refused title
        // therefore already holds its replacement, which the message below quotes as the new one.
        title = 'C' + QString::number(column);
        if (numbered)
            continue;
        // Report columns count from 1 and table columns from 0. A missing cell supplies a
        // placeholder word, which is checked like any other title.
        const TCase* cell = table.CaseALaPos(column - 1, 0);
        const QString wanted = cell ? cell->TexteExport() : tr("Erreur");
        const ColumnNameCheck check = VerifierNomColonne(wanted);
        if (check == ColumnNameCheck::valid) {
            title = EspacesEnSoulignes(wanted);
        } else {
            replaced += tr("Colonne %1: Titre modifié ( %2 ): Ancien titre: %3,Nouveau titre: %4")
                            .arg(QString::number(column), TexteValiditeColonne(check),
                                 wanted.isEmpty() ? tr("(vide)") : wanted, title);
        }
    }
    return replaced;
}

} // namespace

QStringList DupliquerDansTabString(const TTableau& table, TTabString& report,
                                   const TableCopyOptions& options)
{
    const QString& title = table.Titre.Text.Text[0];
    if (table.Colonne.Nombre > maxReportColumns) {
        throw Error(tr("Le tableau %1 a plus de %2 colonnes: il ne peut pas être exporté")
                        .arg(title, QString::number(maxReportColumns)));
    }
    QStringList replaced;
    if (options.isFirstTable) {
        // The count must be set before the titles are taken, as it bounds their loop.
        report.NbColonne = table.Colonne.Nombre;
        report.Titre = EspacesEnSoulignes(title);
        replaced = takeColumnTitles(table, report, options.numberedTitles);
    }
    // Row 0 is copied only with numbered titles and no request to drop it. Otherwise it is
    // skipped, in later tables too: four rows give three lines.
    const int firstRow = options.dropFirstRow || !options.numberedTitles ? 1 : 0;
    for (int row = firstRow; row < table.Ligne.Nombre; ++row) {
        TLigne& line = report.Ligne.emplace_back();
        for (int column = 0; column < table.Colonne.Nombre; ++column) {
            // Where the table has no cell, the field keeps its initial value, so the columns stay
            // aligned.
            if (const TCase* cell = table.CaseALaPos(column, row))
                line.Cell[column + 1] = cell->TexteExport();
        }
    }
    return replaced;
}

} // namespace quimbel
