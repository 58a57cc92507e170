#pragma once

#include "core/widgets/form/form.h"

namespace quimbel {

class EditorHost;
class TTableau;

/// Sends the table to the clipboard, to a workbook or CSV file, or to a table of a database.
/// Returns the label that names the title, which the caller keeps up to date.
Control<QLabel> addTableExportPage(Form page, const EditorHost& host,
                                   std::function<TTableau()> table);

/// "( title )", as the export page names it.
QString exportedTitleText(const QString& title);

} // namespace quimbel
