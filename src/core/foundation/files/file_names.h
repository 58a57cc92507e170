#pragma once

#include <QString>

// Operations on the text of a path; none looks at the disk. Documents hold paths written on any
// system, so "\" separates as "/" does. The suite's folder paths end with their separator.

namespace quimbel {

/// What follows the last separator.
QString fileNameOf(const QString& path);
/// Up to and including the last separator; empty when there is none.
QString folderOf(const QString& path);
/// With its point; empty when there is none.
QString extensionOf(const QString& path);

QString SansExtension(const QString& path);
QString NomFichierSansExtension(const QString& path);
QString ExtensionSansPoint(const QString& extension);
/// The extension comes with its point, and its letter case is ignored.
bool ExtensionEgale(const QString& path, const QString& extension);
/// Appends the extension unless the path already has it.
QString AjouterExtension(const QString& path, const QString& extension);

/// An empty text stays empty: it must not come to mean the root.
[[nodiscard]] QString AjouterSeparateurChemin(const QString& folder);
[[nodiscard]] QString EnleverAntiSlashFinal(const QString& path);
QString DossierParent(const QString& folder);
bool EstCheminReseau(const QString& path);

/// Keeps the first and the last part, with "..." between them.
QString AbregerChemin(const QString& path);
/// Abridged only when long.
QString CheminCourt(const QString& path);
QString CheminCourtDossier(const QString& folder);
/// A path or a web address, for a narrow label.
QString RaccourcirChemin(const QString& text);

/// `reason` receives why a name is refused.
bool NomFichierValide(const QString& name, QString* reason = nullptr);
/// Makes a text of a document fit to be part of a file name: it can name no other folder.
QString safeFileName(QString text);

} // namespace quimbel
