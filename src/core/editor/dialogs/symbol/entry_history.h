#pragma once

#include "core/widgets/dialog/dialog_state.h"

#include <map>

class QComboBox;

namespace quimbel {

/// The last texts entered in the editable lists of a dialog, one numbered row for each list.
class EntryHistory {
public:
    explicit EntryHistory(QString section) : section_(std::move(section)) {}

    /// Keeps what the editor holds at `MemoriserHistorique`, and with `offered` lists the row in
    /// it.
    void attach(int row, QComboBox* editor, bool offered = true);
    void MemoriserHistorique() const;

private:
    QString section_;
    std::map<int, QComboBox*> editors_;
};

} // namespace quimbel
