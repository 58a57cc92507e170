/*
 * Edits a database connection string through fields, either for a file (SQLite or Access) or for
 * an SQL Server. The constructor builds the controls, then load splits the given string among
 * them; connectionString does the reverse and is computed from the fields at each call. Changes in
 * the radio buttons and fields lead to showResult, which displays that string with its password
 * masked. Validation and the connection test work on the same fields, so what is tested is what
 * the caller will read.
 */
#include "core/editor/dialogs/product/data_link_dialog.h"

#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace quimbel {

namespace {

constexpr auto defaultDriver = "FreeTDS";

/// What the fields of a server hold, under the names of ODBC and of the older strings.
const QStringList serverFieldNames{
    "Driver",  "Server", "Data Source", "Database", "Initial Catalog",      "UID",
    "User ID", "PWD",    "Password",    "Provider", "Persist Security Info"};
constexpr int resultLines = 6;

bool isAccessFile(const QString& path)
{
    return path.endsWith(".mdb", Qt::CaseInsensitive) ||
           path.endsWith(".accdb", Qt::CaseInsensitive);
}

} // namespace

DataLinkDialog::DataLinkDialog(QWidget* parent, const QString& connection)
    : FormDialog(parent, "DlgConnexionBase", tr("Propriétés de la liaison de données"))
{
    setHelpTopic("ConnexionBase");
    const Form kind = addGroup(tr("Type de base"));
    addFile(kind);
    addServer(kind);
    addResult();
    addButton("BtnTester", tr("Tester la connexion"), [this] { testConnection(); });
    // Loading comes after addResult because filling the fields fires signals that write into the
    // result box.
    load(connection);
    // Fields that load leaves unchanged emit no signal, so the result is written once here in any
    // case.
    showResult();
}

void DataLinkDialog::addFile(const Form& group)
{
    sqlite_ = group.radio("RBSQLite", tr("Fichier SQLite"));
    access_ = group.radio("RBAccess", tr("Fichier Access ( .mdb, lecture seule )"));
    file_ = group.indented()
                .file("EditFichier", tr("Fichier"),
                      {.filter = tr("Base de données|*.sqlite;*.db;*.mdb;*.accdb")})
                .reportedAs(tr("Fichier"));
    for (QRadioButton* button : {sqlite_, access_})
        connect(button, &QRadioButton::toggled, this, &DataLinkDialog::showResult);
    connect(file_->edit(), &QLineEdit::textChanged, this, &DataLinkDialog::showResult);
}

void DataLinkDialog::addServer(const Form& group)
{
    server_ = group.radio("RBServeur", tr("Serveur SQL Server ( ODBC )"));
    const Form fields = group.indented();
    const auto field = [&](const char* name, const QString& caption, TextOptions options = {}) {
        options.anyCharacter = true;
        QLineEdit* edit = fields.text(name, caption, options).enabledBy(server_).transient();
        connect(edit, &QLineEdit::textChanged, this, &DataLinkDialog::showResult);
        return edit;
    };
    driver_ = field("EditPilote", tr("Pilote ODBC"), {.value = defaultDriver});
    host_ = field("EditServeur", tr("Serveur"), {.placeholder = tr("nom ou adresse")});
    catalogue_ = field("EditBase", tr("Base de données"));
    user_ = field("EditUtilisateur", tr("Utilisateur"));
    password_ = field("EditMotDePasse", tr("Mot de passe"), {.password = true});
    others_ =
        field("EditAutres", tr("Autres paramètres"), {.placeholder = "Port=1433;TDS_Version=7.4"});
    // The file field works opposite to the server fields: it is disabled while the server is
    // chosen. The signal reports only changes, so the starting state is set by hand, and addFile
    // must have run before.
    file_->setEnabled(!server_->isChecked());
    connect(server_, &QRadioButton::toggled, file_, &QWidget::setDisabled);
    connect(server_, &QRadioButton::toggled, this, &DataLinkDialog::showResult);
}

void DataLinkDialog::addResult()
{
    result_ = addGroup(tr("Résultat"))
                  .memo("MemoConnexion", tr("Chaîne de connexion"),
                        {.lines = resultLines, .anyCharacter = true, .readOnly = true})
                  .transient()
                  .unreported();
}

void DataLinkDialog::load(const QString& connection)
{
    // A string that converts to a non-empty ODBC string belongs to a server; whatever remains is
    // treated as a file.
    if (!odbcConnectionString(connection).isEmpty())
        return loadServer(connection);
    // A path ending in .mdb or .accdb, in any case, selects Access. Everything else selects
    // SQLite, including the empty path of a new connection.
    const QString path = connectionValue(connection, {"Data Source"});
    (isAccessFile(path) ? access_ : sqlite_)->setChecked(true);
    file_->setPath(path);
}

void DataLinkDialog::loadServer(const QString& connection)
{
    const auto value = [&](const QStringList& names) { return connectionValue(connection, names); };
    server_->setChecked(true);
    // Older strings may name a provider and no driver; the default driver then stays in its field.
    if (const QString driver = value({"Driver"}); !driver.isEmpty())
        driver_->setText(driver);
    // Here and below, the ODBC name comes first and the older name second.
    host_->setText(value({"Server", "Data Source"}));
    catalogue_->setText(value({"Database", "Initial Catalog"}));
    user_->setText(value({"UID", "User ID"}));
    password_->setText(value({"PWD", "Password"}));
    QStringList others = connectionParts(connection);
    // Keeps the parts that no field covers, comparing the text before the first equals sign
    // without case or outer spaces: "Port=1433" stays, " uid =x" goes. Provider and Persist
    // Security Info are in the list although they have no field, so they disappear from the string
    // once it has been loaded and rebuilt.
    others.removeIf([](const QString& part) {
        return serverFieldNames.contains(part.section(u'=', 0, 0).trimmed(), Qt::CaseInsensitive);
    });
    others_->setText(others.join(u';'));
}

QString DataLinkDialog::connectionString() const
{
    if (!server_->isChecked())
        return fileConnectionString(file_->path());
    // The password is the one value that is not trimmed, since spaces at its ends may belong to
    // it.
    QString connection = odbcPart("Driver", driver_->text().trimmed()) +
                         odbcPart("Server", host_->text().trimmed()) +
                         odbcPart("Database", catalogue_->text().trimmed()) +
                         odbcPart("UID", user_->text().trimmed()) +
                         odbcPart("PWD", password_->text());
    // The free parameters are added as typed, with a closing semicolon, so that the chop below
    // removes a separator and not their last character: "Port=1433" is joined as "Port=1433;" and
    // comes out as "Port=1433".
    if (const QString others = others_->text().trimmed(); !others.isEmpty())
        connection += others + u';';
    connection.chop(1);
    return connection;
}

TTypeFormatage DataLinkDialog::format() const
{
    // The server is tested first, as in connectionString, so that the format and the string
    // describe the same kind of base. With neither the server nor Access chosen, the answer is
    // SQLite.
    if (server_->isChecked())
        return TTypeFormatage::tfMsSQLServeur;
    return access_->isChecked() ? TTypeFormatage::tfMsJetMDB : TTypeFormatage::tfSQLite;
}

void DataLinkDialog::showResult()
{
    // Passwords are masked on the complete string before it is split into one part per line. Only
    // this display is masked; connectionString keeps the password.
    result_->setPlainText(connectionParts(maskPasswords(connectionString())).join(u'\n'));
}

bool DataLinkDialog::validate()
{
    // The file has to exist already, so a mistyped path is refused here instead of reaching the
    // database layer.
    if (!server_->isChecked() && !QFile::exists(file_->path()))
        return refuse(tr("Fichier non trouvé: ") + file_->path(), file_);
    // One inequality catches both mismatches: Access chosen for a file such as parts.sqlite, and
    // SQLite chosen for parts.mdb. The message then depends on which button is checked.
    if (!server_->isChecked() && access_->isChecked() != isAccessFile(file_->path()))
        return refuse(access_->isChecked() ? tr("Ce fichier n'est pas une base Access ( .mdb ).")
                                           : tr("Une base Access ( .mdb ) ne peut être que lue: "
                                                "choisir « Fichier Access »."),
                      file_);
    if (server_->isChecked() && driver_->text().trimmed().isEmpty())
        return refuse(tr("Le pilote ODBC est vide."), driver_);
    if (server_->isChecked() && catalogue_->text().trimmed().isEmpty())
        return refuse(tr("Le nom de la base de données est vide."), catalogue_);
    return true;
}

void DataLinkDialog::testConnection()
{
    if (!validate())
        return;
    try {
        // Opening the base and listing its tables both have to succeed before the success message
        // appears; an Error from either one leads to the failure message.
        const auto base = openDatabase(connectionString());
        AfficherMessage(tr("La connexion a réussi.") + "\r" +
                            tr("Nombre de tables: %1").arg(base->tables().size()),
                        MessageKind::Information);
    } catch (const Error& error) {
        AfficherMessage(tr("La connexion a échoué.") + "\r\r" + error.message(),
                        MessageKind::Error);
    }
}

} // namespace quimbel
