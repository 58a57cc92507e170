#pragma once

#include <QString>

#include <array>
#include <optional>

// A ".zvlib" file: a set of the four symbol folders D1-D4, with the library root if asked, that
// users save and load to switch between libraries.

namespace quimbel {

struct LibraryConfiguration {
    std::array<QString, 4> folders; ///< D1-D4.
    /// The library root: written only when asked; read as empty when absent.
    std::optional<QString> root;
};

/// Reads the file; a missing folder key gives that folder of `defaults`. The root is read only
/// when `withRoot`.
LibraryConfiguration LireConfigLib(const QString& path, const std::array<QString, 4>& defaults,
                                   bool withRoot);
/// Replaces the keys of the file and keeps the rest of it, a "DRac" written before included.
/// Throws an Error naming the file when it cannot be written.
void EcrireConfigLib(const QString& path, const LibraryConfiguration& configuration);

} // namespace quimbel
