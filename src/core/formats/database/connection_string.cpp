/*
 * Takes connection strings apart and builds new ones. `connectionParts` does the splitting for the
 * other functions, and `nameOfPart` and `valueOfPart` then read a part, so the rules of quoting
 * stay in few places. `odbcConnectionString` decides between server and file: `openDatabase` takes
 * an empty result to mean a file.
 */
#include "core/formats/database/connection_string.h"

#include <QRegularExpression>

namespace quimbel {

namespace {

QString nameOfPart(const QString& part)
{
    return part.section(u'=', 0, 0).trimmed();
}

QString valueOfPart(const QString& part)
{
    const QString value = part.section(u'=', 1).trimmed();
    for (const QStringView pair : {u"\"\"", u"''", u"{}"}) {
        // Takes off the enclosing pair and halves the doubled closing marks inside: {a}}b} gives
        // a}b. The size test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && value.startsWith(pair[0]) && value.endsWith(pair[1]))
            return value.mid(1, value.size() - 2).replace(QString(2, pair[1]), pair[1]);
    }
    return value;
}

bool holdsPassword(const QString& part)
{
    const QString name = nameOfPart(part).toLower();
    // The ending also catches longer names such as "Jet OLEDB:Database Password".
    return name == "pwd" || name.endsWith("password");
}

} // namespace

QString odbcPart(const QString& name, QString value)
{
    // A closing brace inside must be doubled: a;b} becomes {a;b}}}.
    if (value.contains(u';') || value.contains(u'{') || value.contains(u'}'))
        value = u'{' + value.replace("}", "}}") + u'}';
    return value.isEmpty() ? QString() : name + u'=' + value + u';';
}

QStringList connectionParts(const QString& connection)
{
    // The quoted form is tried first so that a ";" inside it does not split the value:
    // Server=a;PWD="x;y" gives two parts. A quote left open falls to the plain form, which stops
    // at the next ";".
    static const QRegularExpression part(
        R"re([^;=]*=\s*(?:"(?:[^"]|"")*"|'(?:[^']|'')*'|\{(?:[^}]|\}\})*\})[^;]*|[^;]+)re");
    QStringList parts;
    for (auto matches = part.globalMatch(connection); matches.hasNext();)
        parts << matches.next().captured();
    return parts;
}

QString connectionValue(const QString& connection, const QStringList& names)
{
    for (const QString& part : connectionParts(connection)) {
        // The order of the string decides, not that of `names`.
        if (names.contains(nameOfPart(part), Qt::CaseInsensitive))
            return valueOfPart(part);
    }
    return {};
}

QString fileConnectionString(const QString& path)
{
    const QString quoted = u'"' + QString(path).replace("\"", "\"\"") + u'"';
    return "Data Source=" + (path.contains(u';') ? quoted : path);
}

QString PartieDataSource(const QString& connection)
{
    return connectionParts(connection).filter("Data Source", Qt::CaseInsensitive).value(0);
}

QString NomFichierBase(const QString& connection)
{
    const QString part = PartieDataSource(connection);
    return part.contains(u'=') ? valueOfPart(part).replace(u'\\', u'/').section(u'/', -1) : part;
}

SplitConnection splitPasswords(const QString& connection)
{
    QStringList open;
    QStringList secret;
    for (const QString& part : connectionParts(connection))
        (holdsPassword(part) ? secret : open) << part;
    // Without a password the string comes back as written; otherwise empty parts and a final ";"
    // are lost in the joining.
    return {secret.isEmpty() ? connection : open.join(u';'), secret.join(u';')};
}

QString maskPasswords(const QString& connection)
{
    QStringList parts = connectionParts(connection);
    for (QString& part : parts) {
        if (holdsPassword(part))
            part = nameOfPart(part) + "=********";
    }
    return parts.join(u';');
}

QString odbcConnectionString(const QString& connection)
{
    const auto value = [&](const QStringList& names) { return connectionValue(connection, names); };
    if (!value({"Driver", "DSN"}).isEmpty())
        return connection;

    static const QRegularExpression serverProvider("^(SQLOLEDB|SQLNCLI|MSOLEDBSQL)",
                                                   QRegularExpression::CaseInsensitiveOption);
    const QString catalogue = value({"Initial Catalog", "Database"});
    // A catalogue or an SQL Server provider marks a server. Matching only the start of the
    // provider lets "SQLNCLI11" through as well.
    if (catalogue.isEmpty() && !value({"Provider"}).contains(serverProvider))
        return {};
    return "Driver=FreeTDS;" + odbcPart("Server", value({"Data Source", "Server"})) +
           odbcPart("Database", catalogue) + odbcPart("UID", value({"User ID", "UID"})) +
           odbcPart("PWD", value({"Password", "PWD"}));
}

} // namespace quimbel
