#pragma once

#include <QStringList>

// Tables of folios turned back into a report whose titles can name the columns of a database.

namespace quimbel {

class TTableau;
class TTabString;

struct TableCopyOptions {
    bool numberedTitles = false; ///< C1, C2...; else the first row holds the titles.
    bool isFirstTable = true;    ///< It gives the report its title and its columns.
    bool dropFirstRow = false;
};

/// Returns a line for each title that had to be replaced. A table too wide is an Error.
QStringList DupliquerDansTabString(const TTableau& table, TTabString& report,
                                   const TableCopyOptions& options);

} // namespace quimbel
