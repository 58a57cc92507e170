#pragma once

#include <QStringList>

#include <optional>

// Tests made before a file is used. Those named Verifier tell the user when they fail.

namespace quimbel {

/// Only advises against the name.
void VerifierNomFichier(const QString& path);
bool VerifierFichierExiste(const QString& path);
bool VerifierDossierExiste(const QString& folder);

/// Whether the folder exists and a file can be created in it.
bool DossierAccessibleEcriture(const QString& folder);
bool DossierEnLectureSeule(const QString& folder, bool warn);
bool DossierFichierInscriptible(const QString& path, bool warn);
/// For a folder that the user has just picked to write into.
void warnIfFolderIsReadOnly(const QString& folder);

/// True when the file is among the open ones and the user declines to open it again.
bool FichierDejaOuvert(const QStringList& openPaths, const QString& path);

/// When the file last changed, in words; nothing when it does not exist.
std::optional<QString> DateFichierTexte(const QString& path);

} // namespace quimbel
