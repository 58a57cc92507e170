/*
 * Works out where the suite keeps its files, from the desktop's standard locations and from the
 * place of the executable, and expands %NAME% in paths. The user's folders are built by appending
 * the suite's name to a standard location. Only DossierSpecialSuite(), and DossierTemporaire()
 * through it, create what they return; callers of the others must create the folder before they
 * write.
 */
#include "core/foundation/desktop/standard_folders.h"

#include "core/foundation/files/file_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace quimbel {
namespace {

QStandardPaths::StandardLocation locationOf(SpecialFolder kind)
{
    switch (kind) {
    case SpecialFolder::Settings:
        return QStandardPaths::GenericConfigLocation;
    case SpecialFolder::Data:
        return QStandardPaths::GenericDataLocation;
    case SpecialFolder::Cache:
        break;
    }
    return QStandardPaths::GenericCacheLocation;
}

// A variable that is set but empty still counts as known and expands to nothing. The real
// environment comes first, with exact letter case; the equivalents ignore case, so %AppData% works
// too.
std::optional<QString> environmentValue(const QString& name)
{
    if (qEnvironmentVariableIsSet(qUtf8Printable(name)))
        return qEnvironmentVariable(qUtf8Printable(name));

    // Settings that came from another system name its folders.
    static const QHash<QString, QStandardPaths::StandardLocation> equivalents = {
        {"APPDATA", QStandardPaths::GenericConfigLocation},
        {"LOCALAPPDATA", QStandardPaths::GenericDataLocation},
        {"USERPROFILE", QStandardPaths::HomeLocation},
        {"TEMP", QStandardPaths::TempLocation}};
    if (const auto found = equivalents.find(name.toUpper()); found != equivalents.end())
        return QStandardPaths::writableLocation(*found);
    return std::nullopt;
}

} // namespace

QString suiteFolderName()
{
    return "Quimbel-demo";
}

QString executableFolder()
{
    return AjouterSeparateurChemin(QCoreApplication::applicationDirPath());
}

QString DossierRacineSuite()
{
    return DossierParent(executableFolder());
}

QString shippedDataFolder()
{
    return DossierRacineSuite() + "share/quimbel/";
}

QString DossierMesDocuments()
{
    return AjouterSeparateurChemin(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString DossierDocumentsPublicsSuite()
{
    return DossierMesDocuments() + suiteFolderName() + u'/';
}

QString DossierSpecialSuite(SpecialFolder kind)
{
    const QString folder =
        QDir(QStandardPaths::writableLocation(locationOf(kind))).filePath(suiteFolderName());
    QDir().mkpath(folder);
    return folder + u'/';
}

// This is the suite's cache folder, not the system's temporary one. The lock and socket of a
// running program are here, so its path must be the same for each program of the suite.
QString DossierTemporaire()
{
    return DossierSpecialSuite(SpecialFolder::Cache);
}

QString DevelopperVariablesEnvironnement(const QString& text)
{
    QString expanded;
    for (qsizetype position = 0; position < text.size(); ++position) {
        // An unknown name keeps its first % and the scan goes on just after it, so the closing %
        // may open the next name. In "100% of %HOME%", " of " is unknown, and HOME is still found.
        // Two adjacent signs enclose no name and are both kept.
        const qsizetype end = text[position] == u'%' ? text.indexOf(u'%', position + 1) : -1;
        const auto value = end > position + 1
                               ? environmentValue(text.sliced(position + 1, end - position - 1))
                               : std::nullopt;
        if (value) {
            expanded += *value;
            // Jumps to the closing %, so the inserted value is not itself expanded.
            position = end;
        } else {
            expanded += text[position];
        }
    }
    return expanded;
}

} // namespace quimbel
