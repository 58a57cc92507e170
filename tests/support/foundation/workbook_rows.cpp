/*
 * Dumps a workbook as text through a short Python script, so that tests check it with a reader
 * other than the program's own. The path goes in as an argument, not into the script's text, and
 * needs no quoting.
 */
#include "support/foundation/workbook_rows.h"

#include <QProcess>

namespace quimbel::test {

QString workbookRows(const QString& path)
{
    QProcess python;
    python.start("/usr/bin/python3",
                 {"-c",
                  "import sys, openpyxl\n"
                  "book = openpyxl.load_workbook(sys.argv[1])\n"
                  "for sheet in book.worksheets:\n"
                  "    print('#', sheet.title)\n"
                  "    for row in sheet.iter_rows(values_only=True):\n"
                  "        print(' | '.join('' if v is None else str(v) for v in row))\n",
                  path});
    python.waitForFinished();
    return QString::fromUtf8(python.readAllStandardOutput());
}

} // namespace quimbel::test
