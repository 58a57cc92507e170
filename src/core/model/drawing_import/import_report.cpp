/*
 * Totals and lists the ignored entities of a report; the total starts from flatPolylines, so it
 * can exceed the sum of the lines shown.
 */
#include "core/model/drawing_import/import_report.h"

#include <numeric>

namespace quimbel {

int ImportReport::ignoredTotal() const
{
    return std::accumulate(ignored.begin(), ignored.end(), flatPolylines);
}

QStringList ImportReport::ignoredLines() const
{
    QStringList lines;
    for (int kind = 0; kind < ignoredKindCount; ++kind) {
        if (ignored[kind] != 0)
            lines << ignoredKindLabel(IgnoredKind(kind)) + ": " + QString::number(ignored[kind]);
    }
    return lines;
}

} // namespace quimbel
