/*
 * Each helper saves the window's current symbol into a temporary folder of its own and reads it
 * back, as text or as a symbol, so tests can compare what a file would hold.
 */
#include "object_dialog_test.h"

#include "core/model/symbol/symbol_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace quimbel::plenor {

QString ObjectDialogTest::savedText()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("saved.xsy");
    writeSymbolFile(symbol(), path);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

TSymbole ObjectDialogTest::savedSymbol()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("saved.xsy");
    writeSymbolFile(symbol(), path);
    return readSymbolFile(path);
}

} // namespace quimbel::plenor
