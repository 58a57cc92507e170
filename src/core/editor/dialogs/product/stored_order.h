#pragma once

#include <QString>

#include <optional>

namespace quimbel {

class DialogState;

/// The order of the product grid, as the dialog-state file keeps it.
struct StoredOrder {
    QString column;
    bool ascending = true;
};

/// Older files kept a whole query under "Tri": only its column and direction are read from it,
/// and it is never run.
std::optional<StoredOrder> readStoredOrder(const DialogState& state);
void writeStoredOrder(DialogState& state, const StoredOrder& order);

} // namespace quimbel
