/*
 * Makes new SQLite bases in the scratch folder, removing any left by an earlier run, and queries
 * them through the separate sqlite3 program, independently of the Database class.
 */
#include "product_database/base/base_fixture.h"

#include "support/foundation/test_environment.h"

#include <QFile>
#include <QProcess>

namespace quimbel::test {

std::unique_ptr<Database> freshBase(const QString& name)
{
    const QString path = scratchPath(name);
    QFile::remove(path);
    return createDatabase(path);
}

QString sqliteShell(const QString& path, const QString& statement)
{
    QProcess shell;
    shell.start("sqlite3", {path, statement});
    shell.waitForFinished();
    return QString::fromUtf8(shell.readAllStandardOutput()).trimmed();
}

} // namespace quimbel::test
