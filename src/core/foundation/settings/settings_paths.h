#pragma once

#include <QString>

namespace quimbel {

enum class SettingsFile {
    Suite, ///< Shared by all programs: folders, currency, date format.
    LibraryVersions,
    Options, ///< These three belong to one version of one program.
    Toolbars,
    Dialogs,
};

/// The file beside the executables by which an installation chooses the settings folders.
QString CheminCommunIni();
QString DossierFichiersIni(SettingsFile kind = SettingsFile::Options);
QString CheminFichierIni(SettingsFile kind);
/// "_2_6".
QString TexteSuffixeVersion();
/// The picture of a document that the start page and the open dialog show.
QString CheminImageApercu(const QString& document);

} // namespace quimbel
