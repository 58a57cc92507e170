#pragma once

class QWidget;

namespace quimbel {

class EditorHost;
class TTableau;

/// Checks that the table fits in a report, names its columns C1, C2... or, with
/// `titlesInFirstRow`, after its first row, and hands it to the database export dialog.
void exportTableToDatabase(QWidget* parent, const EditorHost& host, const TTableau& table,
                           bool titlesInFirstRow);

} // namespace quimbel
