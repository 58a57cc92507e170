#pragma once

#include "core/formats/online/https_download.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

// Optional packages of symbols that the maker's server lists in "lib_zv_lot.ini", each an
// archive to extract into one of the folders D1 to D4.

namespace quimbel {

struct SymbolPackage {
    QString identifier;
    QString file;   ///< The archive's name on the server.
    QString folder; ///< "1" to "4" for D1 to D4.
    QString date;
    QString description;
};

inline constexpr const char* packageListName = "lib_zv_lot.ini";

QUrl packageListAddress();
QUrl packageAddress(const QString& file);

/// The packages of a list file, in its order; a missing key reads "Erreur".
std::vector<SymbolPackage> readPackageList(const QString& path);
/// Downloads the list into the private folder and reads it; nothing when that fails.
std::optional<std::vector<SymbolPackage>> downloadPackageList(const ProxySettings& proxy,
                                                              int stallTimeoutMs = 30000);

/// A server may only name an archive of its own folder: a bare "*.zip" name.
bool isBarePackageFileName(const QString& file);

struct PackageChoice {
    int row = 0; ///< From 1, as the grid shows it.
    SymbolPackage package;
};

struct PackageInstallSettings {
    std::array<QString, 4> folders; ///< D1-D4.
    ProxySettings proxy;
    int stallTimeoutMs = 30000;
};

/// Downloads and extracts each package into its folder, journalling each; one that fails does not
/// stop the others. Ends the journal with its summary and shows it.
void installPackages(const std::vector<PackageChoice>& chosen,
                     const PackageInstallSettings& settings, const DownloadWatch& watch = {});

} // namespace quimbel
