/*
 * Works out the folders and names of the settings files. DossierFichiersIni opens commun.ini
 * beside the executable at each call and picks the folder from its sections, and CheminFichierIni
 * adds the file name. Folders end with a separator, so names are simply appended.
 */
#include "core/foundation/settings/settings_paths.h"

#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/files/path_resolver.h"
#include "core/foundation/program/identity.h"
#include "core/foundation/settings/ini_file.h"

namespace quimbel {
namespace {

/// The values of "dir_user".
enum class SettingsPlace { CommonData, UserSettings, LocalData, BesideExecutable };

// Environment variables are expanded first, then a relative path is taken from the executable's
// folder, not from the current one.
QString installedFolder(const TCAOIniFile& installation, const char* key)
{
    const QString value = DevelopperVariablesEnvironnement(installation.ReadString("CAO", key));
    if (value.isEmpty())
        return DossierSpecialSuite(SpecialFolder::Settings);
    return AjouterSeparateurChemin(resolvePath(value, executableFolder()));
}

} // namespace

QString CheminCommunIni()
{
    return executableFolder() + "commun.ini";
}

QString DossierFichiersIni(SettingsFile kind)
{
    const TCAOIniFile installation(CheminCommunIni());
    const bool shared = kind == SettingsFile::Suite;
    // The suite's file follows "CAO" even when there is a "USER" section; without "CAO" it is
    // placed like the others.
    if (shared && installation.SectionExists("CAO"))
        return installedFolder(installation, "dir_commun_ini");

    if (installation.SectionExists("USER")) {
        // A missing dir_user reads as 0, which is CommonData, and so leads to the data folder. A
        // number outside 0 to 3 matches no case and falls through to dir_autre_ini.
        switch (SettingsPlace(installation.ReadInteger("USER", "dir_user"))) {
        case SettingsPlace::CommonData: // No folder common to all users can be written here.
        case SettingsPlace::LocalData:
            return DossierSpecialSuite(SpecialFolder::Data);
        case SettingsPlace::UserSettings:
            return DossierSpecialSuite(SpecialFolder::Settings);
        case SettingsPlace::BesideExecutable:
            return executableFolder();
        }
    }
    return installedFolder(installation, "dir_autre_ini");
}

QString CheminFichierIni(SettingsFile kind)
{
    const QString folder = DossierFichiersIni(kind);
    // For an executable named "prog" in version 2.6, the options file is "prog_2_6_option.ini", so
    // versions do not share their options.
    const QString ownStem = folder + executableName() + TexteSuffixeVersion();
    switch (kind) {
    case SettingsFile::Suite:
        return folder + "Quimbel_FR.ini";
    case SettingsFile::LibraryVersions:
        return folder + "VersionLib.ini";
    case SettingsFile::Options:
        return ownStem + "_option.ini";
    case SettingsFile::Toolbars:
        return ownStem + "_dxBar.ini";
    case SettingsFile::Dialogs:
        break;
    }
    return ownStem + "_dlg.ini";
}

QString TexteSuffixeVersion()
{
    return QString("_%1_%2").arg(VersionActive().Haute).arg(VersionActive().Basse);
}

QString CheminImageApercu(const QString& document)
{
    const TSoft program = LogicielActif();
    // The prefix follows the running program, not the document; any program but MK and ZVP takes
    // the last one.
    const QString prefix = program == TSoft::MK    ? "Mokran_Aperçu_"
                           : program == TSoft::ZVP ? "Tessup_Aperçu_"
                                                   : "Zarvel_Aperçu_";
    return DossierFichiersIni() + prefix + NomFichierSansExtension(document) + ".jpg";
}

} // namespace quimbel
