#pragma once

#include <QStringList>

namespace quimbel {

/// The settings files of every program of the suite, of any version, and the suite's own: those
/// that "Initialiser (Tous)" deletes, and no other file of their folders.
QStringList suiteSettingsFiles();

/// Every ".ini" file of this program's settings folder and of the common settings file's folder.
QStringList settingsFolderFiles();

/// What the first question says is reset, and of which programs.
QString resetSettingsScope();

/// The two questions before they are deleted; `program` is the one to start again.
bool confirmDeletingSettings(const QStringList& files, const QString& program,
                             const QString& scope = resetSettingsScope());

} // namespace quimbel
