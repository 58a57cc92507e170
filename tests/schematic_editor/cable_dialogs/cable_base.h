#pragma once

#include "core/editor/products/database_options.h"
#include "core/formats/database/connection_string.h"
#include "support/foundation/test_environment.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace quimbel::zarvel {

/// A cable base of one class, CABLE, made by the sqlite3 program, and the options that use it.
inline QString makeCableBase(const QString& rows)
{
    const QString path = test::scratchPath("cables.sqlite");
    QFile::remove(path);
    QProcess sqlite;
    sqlite.start("sqlite3", {path});
    sqlite.write(("CREATE TABLE CABLE (CODE TEXT, PRODUIT TEXT, LIBELLE TEXT, FABRICANT TEXT, "
                  "NOTATION TEXT, WEB TEXT);" +
                  rows)
                     .toUtf8());
    sqlite.closeWriteChannel();
    EXPECT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();

    TOptionZVCCable cables;
    cables.ConnectionString = fileConnectionString(path);
    cables.UseMemeBaseZVB = false;
    EcrireOptionZVCCable(cables);
    return path;
}

} // namespace quimbel::zarvel
