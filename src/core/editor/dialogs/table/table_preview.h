#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class TTableau;

/// Adds a view of what `result` gives, which follows the controls that `dialog` holds so far.
/// Returns what refreshes it after any other change.
Callback addTablePreview(QWidget* dialog, Form form, const EditorHost& host,
                         std::function<TTableau()> result);

} // namespace quimbel
