#pragma once

#include <QString>

#include <vector>

class QPlainTextEdit;
class QWidget;

namespace quimbel {

class EditorHost;
class TTableau;

/// How the chosen tables go into database tables.
struct DatabaseExport {
    enum class Base { newFile, existing, last };
    enum class ExistingTable { overwrite, ask, cancel };

    Base base = Base::newFile;
    bool filePerTable = false; ///< With a new file: one per table.
    bool merge = false;
    bool numberedTitles = true; ///< "C1, C2, C3..."; else the first row names the columns.
    bool primaryKey = false;
    bool dropFirstRow = false;
    ExistingTable existing = ExistingTable::cancel;
    QString folder; ///< Of new files.
};

/// Checks the tables' names and asks once, then writes each table, reporting into the journal
/// and showing each connection, its password masked, in `memo`. False when the user gave up or a
/// table could not be written, before those that follow.
bool ExporterTableauxBase(QWidget* parent, const EditorHost& host,
                          const std::vector<const TTableau*>& tables, DatabaseExport& options,
                          QPlainTextEdit& memo);

} // namespace quimbel
