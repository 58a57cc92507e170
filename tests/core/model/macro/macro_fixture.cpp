/*
 * Supplies the macro tests with schematics, coil symbols and folders under the test's scratch
 * path, runs macro rows singly or lays them out as a sheet, and reduces the journal to plain text.
 * A row run on its own leaves its parameters and result in the session, so rows run on one session
 * build on each other.
 */
#include "macro_fixture.h"

#include "core/foundation/journal/journal.h"
#include "core/model/macro/macro_commands.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QDir>
#include <QTextDocument>

namespace quimbel::macro::test {

QString writeDocument(const QString& name, const TSchema& schema)
{
    const QString path = quimbel::test::scratchPath(name);
    writeSchematic(schema, path);
    return path;
}

QString writeCoilSymbol(const QString& folder, const QString& name)
{
    const QString path = folder + name;
    writeSymbolFile(sampleCoil("K"), path);
    return path;
}

QString scratchFolder(const QString& name)
{
    const QString folder = quimbel::test::scratchPath(name) + "/";
    QDir().mkpath(folder);
    return folder;
}

TLastErreur runRow(MacroSession& session, const QStringList& cells)
{
    // The command's name stays at index 0 and the parameters follow from 1; cells must hold at
    // least the command for front() to be valid.
    session.ListParam = cells;
    ExecuterMacro(session, cells.front());
    return session.LastErreur;
}

Worksheet macroSheet(const std::vector<QStringList>& rows, const QString& name)
{
    Worksheet sheet{.name = name};
    for (const QStringList& cells : rows) {
        std::vector<SheetCell> row;
        for (const QString& text : cells)
            row.push_back({.text = text});
        sheet.appendRow(std::move(row));
    }
    return sheet;
}

std::string journalText()
{
    QTextDocument page;
    page.setHtml(journal().page());
    return page.toPlainText().toStdString();
}

int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    // Moving on by one character counts overlapping matches too: "aa" is found twice in "aaa".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

} // namespace quimbel::macro::test
