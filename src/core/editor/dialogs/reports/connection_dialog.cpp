/*
 * Builds one connection string, either from the path of a base file or from an ODBC string and a
 * password typed beside it. The file button selects the branch in both the check and the builder,
 * so the two must keep testing the same button: the builder relies on what the check has already
 * refused.
 */
#include "core/editor/dialogs/reports/connection_dialog.h"

#include "core/formats/database/connection_string.h"

#include <QFile>

namespace quimbel {

ConnectionDialog::ConnectionDialog(QWidget* parent)
    : FormDialog(parent, "Dlg156Base", tr("Sélectionner une base de donnée existante"))
{
    const Form base = addGroup(tr("Base de donnée"));
    file_ = base.radio("RBFichier", tr("Fichier ( SQLite, Access )"));
    path_ =
        base.indented()
            .file("EditFichier", {}, {.filter = tr("Base de données|*.sqlite;*.db;*.mdb;*.accdb")})
            .enabledBy(file_)
            .reportedAs(tr("Fichier"));
    QRadioButton* server = base.radio("RBServeur", tr("Serveur ( ODBC )"));
    const Form access = base.indented();
    server_ =
        access
            .text("EditServeur", tr("Chaine de connexion"),
                  {.anyCharacter = true, .placeholder = "Driver={...};Server=...;Database=..."})
            .enabledBy(server)
            .transient();
    password_ = access.text("EditMotDePasse", tr("Mot de passe"), {.password = true})
                    .enabledBy(server)
                    .transient()
                    .unreported();
    rememberState();
}

// Only the selected branch is checked, so a stale path does not block a server choice. A string
// made of blanks counts as empty.
bool ConnectionDialog::validate()
{
    if (file_->isChecked() && !QFile::exists(path_->path()))
        return refuse(tr("Fichier non trouvé: ") + path_->path(), path_);
    if (!file_->isChecked() && server_->text().trimmed().isEmpty())
        return refuse(tr("La chaîne de connexion est vide."), server_);
    return true;
}

QString ConnectionDialog::connectionString() const
{
    if (file_->isChecked())
        return fileConnectionString(path_->path());
    // A password typed into the string itself is kept apart like the other.
    const auto [open, secret] = splitPasswords(server_->text().trimmed());
    // The parts are joined by semicolons and empty ones are left out: "Server=s;Database=d" with
    // "x" in the password field gives "Server=s;Database=d;PWD=x".
    QStringList parts{open};
    if (!secret.isEmpty())
        parts << secret;
    if (!password_->text().isEmpty())
        parts << "PWD=" + password_->text();
    return parts.join(u';');
}

} // namespace quimbel
