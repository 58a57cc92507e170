/*
 * Gives a report its columns from the user's choice, the quantity column last, and lists their
 * titles in the same order.
 */
#include "core/model/document/reports/report_columns.h"

#include <algorithm>

namespace quimbel {

QStringList ReportColumnsSettings::titles() const
{
    QStringList texts;
    for (const ReportColumn& column : columns)
        texts << column.title;
    if (quantity)
        texts << quantity->title;
    return texts;
}

void setReportColumns(TTabString& report, const ReportColumnsSettings& settings)
{
    report.Ligne.clear();
    std::ranges::fill(report.Contenu, TTabString::noContent);
    std::ranges::fill(report.TitreCol, QString());
    std::ranges::fill(report.Largeur, 0);
    // Raised before each write, so columns count from 1 and index 0 stays without content. Three
    // columns and a quantity put the quantity at 4, and `NbColonne` is 4.
    int column = 0;
    const auto append = [&](const ReportColumn& definition) {
        ++column;
        report.Contenu[column] = definition.content;
        report.TitreCol[column] = definition.title;
        report.Largeur[column] = definition.width;
    };
    std::ranges::for_each(settings.columns, append);
    if (settings.quantity)
        append(*settings.quantity);
    report.NbColonne = column;
}

} // namespace quimbel
