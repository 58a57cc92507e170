/*
 * Gives each title a table name in one pass, in title order. `taken` holds the case-folded names
 * given so far, so an earlier title keeps its name and a later one gives way.
 */
#include "core/model/document/reports/database_table_names.h"

#include "core/foundation/text/translate.h"

#include <QSet>

namespace quimbel {
namespace {

constexpr int numberDigits = 2;

/// The name as entered when no table has it yet and no number is forced; else it with the first
/// number, on two digits, that no table has.
QString uniqueName(const QString& wanted, const QSet<QString>& taken, bool forceNumber)
{
    if (!forceNumber && !taken.contains(wanted.toCaseFolded()))
        return wanted;
    for (int number = 1;; ++number) {
        // A second "PLAN" becomes "PLAN01". The padding never cuts, so number 100 gives "PLAN100".
        const QString candidate =
            wanted + QString::number(number).rightJustified(numberDigits, u'0');
        if (!taken.contains(candidate.toCaseFolded()))
            return candidate;
    }
}

} // namespace

TableNames NomsDeTables(const QStringList& titles, const QStringList& keywords)
{
    QSet<QString> reserved;
    for (const QString& keyword : keywords)
        reserved.insert(keyword.toCaseFolded());
    TableNames result;
    QSet<QString> taken;
    for (int table = 0; table < titles.size(); ++table) {
        const QString& title = titles[table];
        QString name;
        QString problem;
        // Tested first, so a title with spaces is reported for them even if it also gets a number.
        if (title.contains(u' ')) {
            name = uniqueName(QString(title).replace(u' ', u'_'), taken, false);
            problem = tr("Nom avec espace");
        } else if (reserved.contains(title.toCaseFolded())) {
            // A number is forced because the bare keyword would be free in `taken`: "SELECT" gives
            // "SELECT01".
            name = uniqueName(title, taken, true);
            problem = tr("Mot clé SQL");
        } else if (title.isEmpty()) {
            name = uniqueName(QStringLiteral("TABLEAU"), taken, true);
            problem = tr("Nom vide");
        } else {
            name = uniqueName(title, taken, false);
            // Differs only when a number was added.
            if (name.compare(title, Qt::CaseInsensitive) != 0)
                problem = tr("Nom en double");
        }
        // Numbered names count as taken too: "A", "A", "A01" give "A", "A01", "A0101".
        taken.insert(name.toCaseFolded());
        result.names << name;
        if (!problem.isEmpty())
            result.problems.push_back({table, problem, name});
    }
    return result;
}

} // namespace quimbel
