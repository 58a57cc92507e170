#pragma once

#include <QStringList>

#include <array>

namespace quimbel::zarvel {

/// The texts last typed in the boxes of the cable dialog, newest first, kept in the dialog-state
/// file under "#TabTexte174", key "row_slot".
class TypedTextHistory {
public:
    static constexpr int rowCount = 20;
    static constexpr int slotCount = 10;

    /// Rows count from 1.
    const QStringList& row(int row) const { return rows_.at(row - 1); }
    /// A text already in its row, whatever its letter case, changes nothing.
    void remember(int row, const QString& text);

    void read();
    void write() const;

private:
    std::array<QStringList, rowCount> rows_;
};

} // namespace quimbel::zarvel
