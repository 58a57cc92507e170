/*
 * Opens, closes, chooses and displays the connection of a database settings page. Products and
 * cables share one template and one display function, and differ only in the options type and in
 * how the options are read and stored.
 */
#include "core/editor/products/database_connection.h"

#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/error.h"
#include "core/foundation/text/translate.h"

#include <QPlainTextEdit>

namespace quimbel {

namespace {

template <typename Options>
bool chooseConnection(QWidget* parent, DatabaseConnection& connection, Options options,
                      void (*store)(const Options&))
{
    // Closed before the dialog opens, so the base is closed afterwards whether the user accepts or
    // cancels; OuvrirConnexion() opens it again.
    FermerConnexion(connection);
    DataLinkDialog dialog(parent, options.ConnectionString);
    if (!dialog.run())
        return false;
    connection.ConnectionString = dialog.connectionString();
    // options is a full copy of the stored settings, so storing it changes only the connection and
    // the format.
    options.ConnectionString = connection.ConnectionString;
    options.TypeFormatage = dialog.format();
    store(options);
    return true;
}

void showConnection(const QString& connection, QPlainTextEdit& memo)
{
    QStringList lines{tr("Chaîne de connexion: ")};
    // Masked before the split, so the password is already hidden in the separate lines.
    lines << connectionParts(maskPasswords(connection));
    memo.setPlainText(lines.join(u'\n'));
}

} // namespace

void FermerConnexion(DatabaseConnection& connection)
{
    connection.base.reset();
}

void OuvrirConnexion(DatabaseConnection& connection)
{
    // An open base is kept even if the string has changed since; FermerConnexion() must come first
    // for a new string to take effect.
    if (connection.base)
        return;
    try {
        connection.base = openDatabase(connection.ConnectionString);
    } catch (const Error&) {
        // Whoever needs the base finds it closed, and says so.
    }
}

QString SourceDonneesConnexion(const DatabaseConnection& connection)
{
    return connectionValue(connection.ConnectionString, {"Data Source"});
}

bool ChoisirConnexionProduit(QWidget* parent, DatabaseConnection& connection)
{
    return chooseConnection(parent, connection, LireOptionZVBProduit(), &EcrireOptionZVBProduit);
}

bool ChoisirConnexionCable(QWidget* parent, DatabaseConnection& connection)
{
    return chooseConnection(parent, connection, LireOptionZVCCable(), &EcrireOptionZVCCable);
}

void AfficherOptionConnexion(const TOptionZVBProduit& options, QPlainTextEdit& memo)
{
    showConnection(options.ConnectionString, memo);
}

void AfficherOptionConnexionCable(const TOptionZVCCable& options, QPlainTextEdit& memo)
{
    showConnection(options.ConnectionString, memo);
}

void AfficherConnexionProduit(QPlainTextEdit& memo)
{
    AfficherOptionConnexion(LireOptionZVBProduit(), memo);
}

void AfficherConnexionCable(QPlainTextEdit& memo)
{
    AfficherOptionConnexionCable(LireOptionZVCCable(), memo);
}

} // namespace quimbel
