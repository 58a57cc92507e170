#pragma once

#include "core/editor/products/database_options.h"
#include "core/formats/database/database.h"

class QPlainTextEdit;
class QWidget;

// The connection that a database settings page holds while the user configures it.

namespace quimbel {

struct DatabaseConnection {
    QString ConnectionString;       ///< With its password, which is never shown.
    std::unique_ptr<Database> base; ///< Null while closed.
};

void FermerConnexion(DatabaseConnection& connection);
/// A failure is silent: the connection stays closed.
void OuvrirConnexion(DatabaseConnection& connection);
/// The value of the string's "Data Source".
QString SourceDonneesConnexion(const DatabaseConnection& connection);

/// Closes the connection, lets the user choose its base from the settings in use, and stores the
/// choice into them, the password apart. False when the user cancels, leaving the settings alone.
bool ChoisirConnexionProduit(QWidget* parent, DatabaseConnection& connection);
bool ChoisirConnexionCable(QWidget* parent, DatabaseConnection& connection);

/// "Chaîne de connexion: ", then each part of the string on a line, its password masked.
void AfficherOptionConnexion(const TOptionZVBProduit& options, QPlainTextEdit& memo);
void AfficherOptionConnexionCable(const TOptionZVCCable& options, QPlainTextEdit& memo);
/// The same for the settings in use.
void AfficherConnexionProduit(QPlainTextEdit& memo);
void AfficherConnexionCable(QPlainTextEdit& memo);

} // namespace quimbel
