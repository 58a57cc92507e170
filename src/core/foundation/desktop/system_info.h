#pragma once

#include <QStringList>

namespace quimbel {

QString NomUtilisateur();
QString NomOrdinateur();
/// This computer's address on its network; empty when it is on none.
QString AdressePoste();
bool UtilisateurEstAdministrateur();

/// "Debian GNU/Linux 12 (bookworm)".
QString LireNomProduitSysteme();
/// The kernel's version.
QString TexteVersionSystemeDetaillee();
/// "Linux debian 12".
QString IdentifierVersionSysteme();
bool EstSysteme64Bits();
QString TexteSysteme64Bits();
QString NomProcesseur();

/// Appends the three lines by which a document tells where it was written.
void AjouterInfosSysteme(QStringList& lines);

} // namespace quimbel
