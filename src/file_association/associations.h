#pragma once

#include <QStringList>

// Which program opens which documents, for the current user, as freedesktop desktops record it.

namespace quimbel::kalvet {

QStringList ExtensionsGerees();

/// Declares the file type and the program, and makes the one open the other.
bool EcrireAssociation(const QString& extension, const QString& programName,
                       const QString& executable, const QString& description);

/// False when the user has no association for it. The file type itself stays declared.
bool SupprimerAssociation(const QString& extension);

QString TexteProgrammeExtension(const QString& extension);

} // namespace quimbel::kalvet
