#pragma once

#include <QString>

#include <optional>

namespace quimbel {

/// The same path with "/" for "\".
QString nativePath(QString stored);

/// Finds the file or folder that a document, a palette or a setting names. Such a path may have
/// been written on a system that separates with "\" and ignores letter case, and may lead into the
/// suite's data folder of another machine. A relative path starts from `baseFolder`.
std::optional<QString> findPath(const QString& stored, const QString& baseFolder = {});

/// The same, but a path that leads nowhere comes back in native form, to be created or reported.
QString resolvePath(const QString& stored, const QString& baseFolder = {});

/// Whether two paths of this machine name one file, through links too.
bool isSameFile(const QString& a, const QString& b);

} // namespace quimbel
