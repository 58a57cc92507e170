#pragma once

#include "core/model/table/table.h"
#include "core/widgets/form/form.h"

#include <optional>

namespace quimbel {

class EditorHost;

/// What the preview of a table dialog shows: the table as the controls would make it, or, while
/// an entry is not valid, why there is none.
struct PreviewedTable {
    std::optional<TTableau> table;
    QString fault;          ///< The setting at fault and the reason, or nothing to say.
    bool dimensions = true; ///< Its width and height, and whether it fits on the folio.
};

/// Adds a view of what `result` gives, with its width and height, which follows the controls that
/// `dialog` holds so far. Returns what refreshes it after any other change.
Callback addTablePreview(QWidget* dialog, Form form, const EditorHost& host,
                         std::function<PreviewedTable()> result);

} // namespace quimbel
