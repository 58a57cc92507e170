/*
 * Reads and writes the grid's sort column and direction as two texts, and falls back on the end of
 * an older query when no column is stored.
 */
#include "core/editor/dialogs/product/stored_order.h"

#include "core/widgets/dialog/dialog_state.h"

#include <QRegularExpression>

namespace quimbel {

namespace {
constexpr auto columnKey = "Tri_Colonne";
constexpr auto directionKey = "Tri_Sens";
constexpr auto olderQueryKey = "Tri";
constexpr auto descending = "DESC";
} // namespace

std::optional<StoredOrder> readStoredOrder(const DialogState& state)
{
    // Any direction but an exact "DESC" reads as ascending.
    if (const QString column = state.LireTexte(columnKey); !column.isEmpty())
        return StoredOrder{column, state.LireTexte(directionKey) != descending};

    // From "... ORDER BY [Prix net] DESC;" this captures "Prix net" and "DESC"; a list of columns
    // or a missing direction does not match.
    static const QRegularExpression ending(
        R"(ORDER\s+BY\s+\[?(\w[\w ]*?)\]?\s+(ASC|DESC)\s*;?\s*$)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = ending.match(state.LireTexte(olderQueryKey));
    if (!match.hasMatch())
        return std::nullopt;
    return StoredOrder{match.captured(1),
                       match.captured(2).compare(descending, Qt::CaseInsensitive) != 0};
}

void writeStoredOrder(DialogState& state, const StoredOrder& order)
{
    state.EcrireTexte(columnKey, order.column);
    state.EcrireTexte(directionKey, order.ascending ? "ASC" : descending);
}

} // namespace quimbel
