/*
 * Checks a single text or the cells of a table for characters that the line format forbids, and
 * words the refusal. An empty result means that nothing was found, and the grid check rests on
 * that to decide whether to show a message.
 */
#include "core/widgets/controls/forbidden_characters.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/line_format/forbidden_characters.h"
#include "core/foundation/line_format/syntax.h"

#include <QTableView>

namespace quimbel {

QString forbiddenCharacterFault(const QString& text)
{
    return TexteSansCaractereInterdit(text) ? QString() : TexteCaracteresInterdits();
}

QString forbiddenCharacterFault(const QAbstractItemModel& cells,
                                const std::function<bool(int)>& isColumnChecked)
{
    for (int column = 0; column < cells.columnCount(); ++column) {
        // An empty function means that every column is checked; it must be tested first, since
        // calling it would throw.
        if (isColumnChecked && !isColumnChecked(column))
            continue;
        for (int row = 0; row < cells.rowCount(); ++row) {
            const QString text = cells.index(row, column).data().toString();
            if (!TexteSansCaractereInterdit(text)) {
                // The position is made from the headers: column "X" and row "2" give "[X,2]".
                return TexteCaracteresInterditsCellule(
                    text, '[' + cells.headerData(column, Qt::Horizontal).toString() + ',' +
                              cells.headerData(row, Qt::Vertical).toString() + ']');
            }
        }
    }
    return {};
}

bool GrilleSansCaractereInterdit(const QTableView* grid)
{
    const QString fault = forbiddenCharacterFault(*grid->model());
    if (!fault.isEmpty())
        AfficherMessage(fault);
    return fault.isEmpty();
}

} // namespace quimbel
