#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class TTableau;

/// Sends the table to the clipboard, to a workbook or CSV file, or to a table of a database.
void addTableExportPage(Form page, const EditorHost& host, std::function<TTableau()> table);

} // namespace quimbel
