/*
 * Exports a report table to a database and keeps the journal of that run. The name is settled in
 * validation; then apply() obtains a connection, opens the base, clears a table of the same name
 * if allowed, writes the report and closes the journal. A new SQLite file is filled under a
 * partial path and moved to its final name only after success, so createdFile_ must be discarded
 * or put in place on each way out. The last connection is remembered in two halves, the open text
 * in the dialog state and the password in the secret store, and joined again on reading.
 */
#include "core/editor/dialogs/reports/database_export_dialog.h"

#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/formats/database/column_names.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/formats/database/sql_statements.h"
#include "core/foundation/desktop/secret_store.h"
#include "core/foundation/error.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/table/database_export.h"
#include "core/widgets/journal/choice_report.h"

#include <QFile>

namespace quimbel {
namespace {

constexpr auto dialogName = "Dlg156";
constexpr auto folderKey = "path";
constexpr auto connectionKey = "stc";

// The key is built from the connection without its password, so reading and storing must split the
// string in the same way to meet at the same entry.
QString secretName(const QString& openConnection)
{
    return "export/" + openConnection;
}

QString tableExists(const QString& table)
{
    return table + ": " + tr("Cette table existe déjà");
}

} // namespace

// Empty when no export was remembered. When the secret cannot be read, the open part is returned
// alone, so the connection may lack its password.
QString lastExportConnection()
{
    const QString open = DialogState(dialogName).LireTexte(connectionKey);
    if (open.isEmpty())
        return {};
    const auto secret = readSecret(secretName(open));
    return secret ? open + u';' + *secret : open;
}

// For "Server=s;PWD=x", the state receives "Server=s" and the secret goes under "export/Server=s";
// lastExportConnection() joins them with a semicolon. A connection without a password erases the
// stored secret, which would otherwise be added to it at the next reading.
void rememberExportConnection(const QString& connection)
{
    const auto [open, secret] = splitPasswords(connection);
    DialogState(dialogName).EcrireTexte(connectionKey, open);
    if (secret.isEmpty())
        forgetSecret(secretName(open));
    else
        storeSecret(secretName(open), secret);
}

TDlg156::TDlg156(QWidget* parent, const EditorHost& host, const TTabString& report,
                 const Request& request)
    : FormDialog(parent, dialogName, tr("Exporter vers une base de donnée")), host_(host),
      report_(report), request_(request), table_(request.NomTable),
      lastConnection_(lastExportConnection())
{
    setHelpTopic("Dlg156_ExporterBase");
    const Form page = addPage(tr("Exporter"), "document-export");
    addConnection(page);
    tableName_ = page.text("EditTable", tr("Nom de la table")).reportedAs(tr("Nom de la table"));
    const Form existing = page.group(tr("Si cette table existe déjà:"));
    overwrite_ = existing.radio("RB100", tr("Ecraser l'ancienne table ( sans prévenir )"));
    askOverwrite_ = existing.radio("RB101", tr("Proposer d'annuler l'exportation"));
    existing.radio("RB102", tr("Annuler l'exportation"));
    primaryKey_ = addPage(tr("Avancé"), "configure")
                      .group(tr("Option"))
                      .check("CBKey", tr("Colonne 1 = Clé primaire dans la table"));
    addButton("BtnJournal", tr("Journal"), [] { journal().TerminerFin(true); });

    rememberState();
    // Set after rememberState() so that the caller's value wins over a remembered one.
    if (request.Mode != TModeConnectionMDB::m156Complet)
        primaryKey_->setChecked(request.PrimaryKey);
    const std::pair<TModeConnectionMDB, QRadioButton*> imposed[] = {
        {TModeConnectionMDB::mNewMDB, newFile_},
        {TModeConnectionMDB::mSelectMDB, existing_},
        {TModeConnectionMDB::mLastMDB, last_}};
    // In the complete mode the loop leaves at once and the remembered choice stands. Otherwise one
    // button is checked and the two others are disabled: with mLastMDB, only RB3 stays usable.
    for (const auto& [mode, button] : imposed) {
        if (request.Mode == TModeConnectionMDB::m156Complet)
            break;
        button->setChecked(mode == request.Mode);
        button->setEnabled(mode == request.Mode);
    }
    tableName_->setText(request.NomTable.toUpper());
    // textEdited is emitted for the user's typing only, not for setText(), so this handler does
    // not call itself.
    connect(tableName_, &QLineEdit::textEdited, tableName_,
            [this](const QString& text) { tableName_->setText(text.toUpper()); });
    // The signal connected below reports changes only, so the starting state has to be set by
    // hand. A new file holds no table yet, which makes the choices about an existing one
    // pointless.
    existing.box()->setEnabled(!newFile_->isChecked());
    connect(newFile_, &QRadioButton::toggled, existing.box().get(), &QWidget::setDisabled);
    showConnection();
}

void TDlg156::addConnection(const Form& page)
{
    const Form base = page.group(tr("Connexion à la base de donnée"));
    newFile_ = base.radio("RB1", tr("Créer un nouveau fichier ( SQLite )"));
    existing_ = base.radio("RB2", tr("Sélectionner une base de donnée existante"));
    last_ = base.radio("RB3", tr("Utiliser la base de donnée sélectionnée lors du dernier export"));
    memo_ = base.memo("Memo", tr("Chaine de connexion ( à la base de donnée )"),
                      {.lines = 3, .anyCharacter = true, .readOnly = true})
                .transient()
                .unreported();
    // Connected once memo_ exists, because the slot writes to it. One click toggles two buttons
    // and so runs the slot twice, which does no harm since the text depends only on the current
    // states.
    for (QRadioButton* button : {newFile_, existing_, last_})
        connect(button, &QRadioButton::toggled, this, &TDlg156::showConnection);
}

// Only the last connection can be shown here, masked; the two other choices get their base in
// apply(), which then writes it into the memo.
void TDlg156::showConnection()
{
    if (newFile_->isChecked())
        memo_->setPlainText(tr("[Création d'un nouveau fichier de base de données]"));
    else if (existing_->isChecked())
        memo_->setPlainText(tr("[Base non sélectionnée]"));
    else if (lastConnection_.isEmpty())
        memo_->setPlainText(tr("[Erreur: Base de données du dernier export non trouvée]"));
    else
        memo_->setPlainText(tr("Chaîne de connexion: ") + maskPasswords(lastConnection_));
}

bool TDlg156::validate()
{
    if (tableName_->text().isEmpty())
        return refuse(tr("Le nom de la table est vide."), tableName_);
    return confirmName();
}

// Both questions can stop the validation. Accepting the change writes the new name into the field,
// so that the reserved word test below and apply() work on that name; refusing leaves the typed
// text as it was.
bool TDlg156::confirmName()
{
    const QString typed = tableName_->text();
    if (typed.contains(u' ')) {
        const QString changed = RemplacerEspacesSQL(typed).toUpper();
        const QString question = tr("Un nom de table ne doit pas comporter d'espace.") + "\r\r" +
                                 tr("Nom saisi: ") + typed + '\r' + tr("Nom modifié") + ": " +
                                 changed + "\r\r" + tr("Poursuivre  ?");
        if (AfficherMessage(question, MessageKind::Warning, Buttons::YesNo) != Answer::Yes)
            return false;
        tableName_->setText(changed);
    }
    const QString name = tableName_->text();
    if (!reservedSqlWords().contains(name.toUpper()))
        return true;
    const QString warning = name + ": \r\r" + tr("Ce mot est un mot réservé du langage SQL,") +
                            '\r' +
                            tr("son utilisation comme nom de table est FORTEMENT déconseillé.") +
                            "\r\r" + tr("Poursuivre  ?");
    return AfficherMessage(warning, MessageKind::Warning, Buttons::YesNo) == Answer::Yes;
}

// With an imposed mode, apply() does not begin a journal report of its own, so the window title is
// written here to head the choices.
void TDlg156::reportChoices()
{
    DebutListeChoix();
    if (request_.Mode != TModeConnectionMDB::m156Complet)
        JournalChoixLigne(windowTitle(), ChoiceLine::dialog);
    JournalChoixDialogue(this);
    FinListeChoix(true);
}

// Journals whether the list of reserved words is present; the name itself was compared with them
// in confirmName(). A missing list adds a warning but does not stop the export.
void TDlg156::checkReservedWords()
{
    const QString words = reservedSqlWordsPath();
    journal().SousTitre(tr("Vérification de l'utilisation d'un mot clé SQL"));
    if (QFile::exists(words)) {
        journal().Texte(tr("Lecture du fichier des mots clés SQL: ") + words + ": ");
        journal().Texte(tr("Vérification de l'utilisation d'un mot clé SQL: OK"));
    } else {
        journal().Texte(tr("Absence du fichier des mots clés SQL: ") + words);
        JournalAvertissement(true, {tr("Absence du fichier des mots clés SQL"), words,
                                    tr("Impossible de vérifier l'utilisation d'un mot clé SQL")});
    }
    journal().LigneVide();
}

// Three results must be told apart: no value when the user gives up, an empty string when there is
// no usable base (creation failed, or no last export), and otherwise a connection that may hold
// its password and must be masked before it is shown.
std::optional<QString> TDlg156::chooseConnection()
{
    // The dialog can stay open after a refusal and be applied again. apply() takes a set
    // createdFile_ as the sign of a new file, so none may remain from an earlier attempt.
    createdFile_.reset();
    const FolioDocument& document = host_.document();
    if (newFile_->isChecked()) {
        DialogState remembered = state();
        // A document named "armoire" with the suffix "Folios" proposes "armoire (Folios).sqlite".
        const QString name = NomFichierSansExtension(document.FileName) + " (" +
                             request_.SuffixeFichierMDB + ").sqlite";
        const auto path = chooseFileToSave(
            this, {.filter = tr("Base de données SQLite|*.sqlite"),
                   .folder = remembered.LireTexte(folderKey, folderOf(document.FileName)),
                   .fileName = name,
                   .defaultSuffix = "sqlite"});
        if (!path)
            return std::nullopt;
        remembered.EcrireTexte(folderKey, folderOf(*path));
        journal().Titre(tr("Création du fichier de base de données"), *path);
        // Set before create() is tried, so that apply() can discard whatever a failed creation
        // leaves behind.
        createdFile_ = NewBaseFile{*path};
        try {
            createdFile_->create();
        } catch (const Error& error) {
            JournalErreurFatale(
                true, {tr("Echec à la création du fichier de base de données"), error.message()});
            return QString();
        }
        journal().Texte_ActionSurFichier(tr("Fichier créé avec succès: "), *path);
        // The export writes to the partial path; the file chosen by the user is not touched until
        // putCreatedFileInPlace().
        return fileConnectionString(createdFile_->partial());
    }
    if (existing_->isChecked()) {
        DataLinkDialog dialog(this, lastConnection_);
        if (!dialog.run())
            return std::nullopt;
        return dialog.connectionString();
    }
    return lastConnection_;
}

// Null after a failure, which has then been both shown and journalled, so the caller only has to
// clean up.
std::unique_ptr<Database> TDlg156::openBase(const QString& connection)
{
    try {
        return openDatabase(connection);
    } catch (const Error& error) {
        AfficherMessage(error.message(), MessageKind::Error);
        JournalErreurFatale(true, {tr("Erreur de connexion à la base de données"),
                                   tr("Chaîne de connexion: "), maskPasswords(connection)});
        return nullptr;
    }
}

// True when the table's name is free, either from the start or after the old table is dropped.
// Dropping comes before the new table is written, so an export that fails later does not bring the
// old one back.
bool TDlg156::makeRoom(Database& base)
{
    const auto existing = base.findTable(table_);
    if (!existing)
        return true;
    journal().Texte(tableExists(table_), clBlack, fsBold);
    bool overwrite = overwrite_->isChecked();
    if (askOverwrite_->isChecked()) {
        // A refusal here needs no further message, unlike the third choice, which cancels without
        // asking and must say so.
        overwrite = confirm(tableExists(table_) + ".\r\r" +
                            tr("Poursuivre, en écrasant cette table") + " ?");
    } else if (!overwrite) {
        AfficherMessage(tableExists(table_) + ".\r" + tr("L'exportation est annulée") + ".",
                        MessageKind::Information);
    }
    if (!overwrite) {
        JournalAvertissement(true, {table_, tr("Cette table existe déjà")});
        return false;
    }
    try {
        base.dropTable(*existing);
    } catch (const Error& error) {
        JournalAvertissement(
            true, {table_, tr("Echec lors de la suppression de la table"), error.message()});
        return false;
    }
    journal().Texte(table_ + ": " + tr("Table supprimée avec succès"));
    return true;
}

// Ends the journal but keeps the dialog open, so that the user can change the base or the table
// and try again. closeJournal() is the counterpart that lets the dialog close.
void TDlg156::refuseExport()
{
    JournalBilan();
    journal().Terminer();
    AfficherJournalSiPoints();
    keepOpen();
}

void TDlg156::closeJournal()
{
    JournalBilan();
    journal().TerminerFin();
    AfficherJournalSiPoints();
}

void TDlg156::apply()
{
    if (request_.Mode == TModeConnectionMDB::m156Complet)
        beginJournalReport(host_.document().FileName, windowTitle());
    reportChoices();
    checkReservedWords();

    const std::optional<QString> connection = chooseConnection();
    if (!connection) {
        JournalAbandon();
        JournalAvertissement(true, {tr("Abandon par l'utilisateur")});
        return closeJournal();
    }
    // Only the missing last export is reported here, since a failed creation was journalled where
    // it happened.
    if (connection->isEmpty()) {
        discardCreatedFile();
        if (last_->isChecked())
            JournalAvertissement(true, {tr("Base de données du dernier export non trouvée")});
        return closeJournal();
    }
    // Remembered before the base is opened, so a connection that then fails is still offered as
    // the last one. A new file is remembered only once it is in place.
    if (existing_->isChecked()) {
        rememberExportConnection(*connection);
        lastConnection_ = *connection;
    }
    // The final path is shown for a new file, because the partial one will no longer exist after
    // the export.
    const QString shown =
        tr("Chaîne de connexion: ") +
        maskPasswords(createdFile_ ? fileConnectionString(createdFile_->path) : *connection);
    journal().Texte(shown, clBlack, fsBold);
    memo_->setPlainText(shown);

    table_ = tableName_->text();
    std::unique_ptr<Database> base = openBase(*connection);
    // makeRoom() is skipped for a new file, which was just created and has no table to replace.
    if (!base || (!newFile_->isChecked() && !makeRoom(*base))) {
        discardCreatedFile();
        return refuseExport();
    }
    const bool exported = SQL_Exporter(report_, *base, table_, primaryKey_->isChecked());
    // Closes the base before its file is discarded or moved; some systems refuse to do either with
    // an open file.
    base.reset();
    if (!exported) {
        discardCreatedFile();
        JournalErreurFatale(true, {tr("Erreur lors de l'exportation")});
        return closeJournal();
    }
    journal().LigneVide();
    journal().Texte(table_ + ": " + tr("Table créée et remplie avec succès"));
    if (createdFile_ && !putCreatedFileInPlace())
        return refuseExport();
    closeJournal();
}

void TDlg156::discardCreatedFile()
{
    if (createdFile_)
        createdFile_->discard();
    createdFile_.reset();
}

// Must run after a successful export and with the base closed.
bool TDlg156::putCreatedFileInPlace()
{
    // The member is emptied first and a copy does the work, so a later discardCreatedFile() cannot
    // act on a file already in place.
    const NewBaseFile file = *createdFile_;
    createdFile_.reset();
    const QString& path = file.path;
    // Read before replace(), after which a file exists at this path in either case.
    const bool replaced = QFile::exists(path);
    try {
        file.replace();
    } catch (const Error& error) {
        file.discard();
        JournalErreurFatale(true, {tr("Erreur lors de l'exportation"), error.message()});
        return false;
    }
    if (replaced) {
        journal().Texte(tr("Suppression du fichier de même nom, déjà présent: ") + path, clBlack,
                        fsBold);
        journal().LigneVide();
    }
    rememberExportConnection(fileConnectionString(path));
    lastConnection_ = fileConnectionString(path);
    return true;
}

// An imposed mode sets buttons that the user did not choose; saving them would overwrite the
// choices kept from the complete mode.
void TDlg156::saveState(DialogState& state)
{
    if (request_.Mode == TModeConnectionMDB::m156Complet)
        FormDialog::saveState(state);
}

} // namespace quimbel
