#pragma once

#include <QStringList>

// A connection string is a list of "name=value" parts separated by ";". A value that holds a ";"
// is written between quotes or braces. Names ignore letter case.

namespace quimbel {

QStringList connectionParts(const QString& connection);
/// The value of the first of these names that is present, without its quotes.
QString connectionValue(const QString& connection, const QStringList& names);
/// The string that leads to an SQLite or Access file.
QString fileConnectionString(const QString& path);

/// The whole part that names the data source; empty when there is none.
QString PartieDataSource(const QString& connection);
/// The name of its file, without the folder.
QString NomFichierBase(const QString& connection);

/// The parts that hold a password, and all the others.
struct SplitConnection {
    QString open;
    QString secret;
};
SplitConnection splitPasswords(const QString& connection);
/// The string as it may be shown or journalled.
QString maskPasswords(const QString& connection);

/// "name=value;", the value in braces when it holds what would end it; nothing for an empty value.
QString odbcPart(const QString& name, QString value);
/// What the ODBC driver manager needs to reach that server; empty for a string that names a file.
QString odbcConnectionString(const QString& connection);

} // namespace quimbel
