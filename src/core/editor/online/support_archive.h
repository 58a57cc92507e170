#pragma once

#include <QStringList>

#include <optional>

// The archive of the program's settings files that a user sends to the support team.

namespace quimbel {

/// The settings files of the program and of the suite, in that order.
QStringList supportSettingsFiles();

/// The archive "<program>_Personnalisation.zip" in the private temporary folder: copies of the
/// settings files with their secrets blanked, and the working file when given. A failure has
/// been told to the user.
std::optional<QString> makeSupportArchive(const QString& workingFile);

} // namespace quimbel
