/*
 * Turns a report into clipboard text, a CSV or tab-separated file, or a workbook. The three text
 * forms share reportLines and differ in separator, line ending and choice of titles. The worksheet
 * form builds its rows from the report directly, so that appendTexts can make numbers of numeric
 * texts. In both, optional titles come before the rows.
 */
#include "core/model/table/exchange/report_export.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/line_format/version_section.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/string_table.h"

namespace quimbel {
namespace {

// Columns are numbered from 1 in the report and from 0 in the list returned: column 1 becomes item
// 0.
QStringList firstColumns(const ReportColumns<QString>& texts, int count)
{
    QStringList first;
    for (int column = 1; column <= count; ++column)
        first.push_back(texts[column]);
    return first;
}

QStringList reportLines(const TTabString& report, const TOptionOExport& options,
                        const QString& separator)
{
    QStringList lines;
    if (options.AvecTitre)
        lines.push_back(report.Titre);
    if (options.AvecTitreColonne) {
        // The count is checked only when column titles are wanted, as only they depend on it here.
        // The title line has NbColonne fields, which can be fewer than the rows below it have.
        if (report.NbColonne < 1 || report.NbColonne > maxReportColumns)
            throw Error(tr("Le tableau doit avoir de 1 à %1 colonnes").arg(maxReportColumns));
        lines.push_back(firstColumns(report.TitreCol, report.NbColonne).join(separator));
    }
    for (const TLigne& row : report.Ligne)
        lines.push_back(row.Texte(separator));
    return lines;
}

} // namespace

QString TextePourPressePapier(const TTabString& report)
{
    // The report's own title is left out and the column titles are kept. The last line is ended by
    // a carriage return like the others.
    return reportLines(report, {.AvecTitreColonne = true}, "\t").join('\r') + '\r';
}

void ExporterCSV(const TTabString& report, const QString& path, const TOptionOExport& options)
{
    EnregistrerListeFichier(reportLines(report, options, ";"), path);
}

void ExporterTXT(const TTabString& report, const QString& path, const TOptionOExport& options)
{
    EnregistrerListeFichier(reportLines(report, options, "\t"), path);
}

void ExporterOExport(const TTabString& report, Workbook& workbook, const TOptionOExport& options)
{
    const bool forceText = options.ForcerFormatTexte;
    // With AvecTitre the title serves twice, as the sheet's name and as its first row.
    Worksheet& sheet = options.AvecTitre ? workbook.addSheet(report.Titre) : workbook.addSheet();
    if (options.AvecTitre)
        appendTexts(sheet, {report.Titre}, forceText);
    if (options.AvecTitreColonne)
        appendTexts(sheet, firstColumns(report.TitreCol, report.NbColonne), forceText);
    // Rows are written at full width, whatever NbColonne says, so unused columns give cells too.
    for (const TLigne& row : report.Ligne)
        appendTexts(sheet, firstColumns(row.Cell, maxReportColumns), forceText);
}

void ExporterAuFormat(const TTabString& report, const QString& path, const TOptionOExport& options)
{
    Workbook workbook;
    ExporterOExport(report, workbook, options);
    writeWorkbook(std::move(workbook), path);
}

} // namespace quimbel
