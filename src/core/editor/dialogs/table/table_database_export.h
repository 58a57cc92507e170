#pragma once

class QString;
class QWidget;

namespace quimbel {

class TTableau;

/// Writes the table into a new table of a database that the user chooses, and reports into the
/// journal. The columns are C1, C2... or, with `titlesInFirstRow`, named by the first row.
void exportTableToDatabase(QWidget* parent, const TTableau& table, const QString& documentFile,
                           bool titlesInFirstRow);

} // namespace quimbel
