/*
 * Lays out the configuration page and runs the upkeep of whole bases: connecting, transforming an
 * existing base, creating an empty one, updating the active one from another, changing dates and
 * resetting the settings. The three large operations follow one path: two confirmations, the
 * choice of another base, a journal report around the work, then a refresh of the window.
 * Transforming and creating make the other base the active one on success, whereas updating keeps
 * the active base and only reads the window's lists again. The form's boxes are read when an
 * operation starts, and otherConnection_ remembers the last other base between operations.
 */
#include "core/editor/dialogs/product/data_link_dialog.h"
#include "core/formats/database/column_names.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/desktop/standard_folders.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/settings/settings_paths.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/date_text.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/dialog/file_chooser.h"
#include "product_database/base/base_transform.h"
#include "product_database/base/base_update.h"
#include "product_database/base/bulk_tools.h"
#include "product_database/base/class_tables.h"
#include "product_database/grid/table_model.h"
#include "product_database/window/database_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace quimbel::dusquel {

namespace {

// The second question is asked only if the first is accepted; refusing either one returns false.
bool confirmBoth(const QString& first, const QString& second)
{
    return confirm(first, MessageKind::Warning) && confirm(second, MessageKind::Warning);
}

// Opens the journal for one operation and must be matched by endReport. The first argument names
// the active base, while the connection is the one of the other base involved. It goes through
// maskPasswords because the journal is shown to the user.
void startReport(const QString& activeSource, const QString& title, const QString& connection)
{
    beginJournalReport(activeSource, title);
    journal().LigneVide();
    journal().Texte(tr("Chaîne de connexion: "), clBlack, fsBold);
    journal().Texte(maskPasswords(connection));
    journal().LigneVide();
    JournalDebutOperation(title);
}

// Closes the report begun by startReport, then displays it. Callers restore the wait cursor first
// where they set one, so the journal does not open under it.
void endReport()
{
    JournalBilan();
    journal().Terminer(true);
    journal().AfficherALaFin();
}

} // namespace

// Has to run before the first Connecter, which fills connectionMemo_ and switches the controls
// collected in editingControls_.
void TChild::buildConfigurationPage(const Form& page)
{
    const Form top = page.column();
    const Form connection = top.group(tr("Connexion à la base de donnée"));
    const Form buttons = connection.row();
    buttons.button("BtnConnect", tr("Connecter"), [this] { Connecter(); });
    buttons.button("BtnDConnect", tr("Déconnecter"), [this] { Deconnecter(); });
    buttons.button("BtnConfig", tr("Configurer"), [this] { configure(); });
    // Typing here changes nothing at once: closeEvent copies the text into options_, and the
    // operations read options_.NomTableClasse rather than this field.
    classTableName_ = connection.text("Edit1", tr("Nom de la table des classes"),
                                      {.value = options_.NomTableClasse});
    connectionMemo_ = connection.memo("Memo", tr("Chaine de connexion ( à la base de donnée )"),
                                      {.readOnly = true});
    const Form formatting = connection.row(tr("Formatage des mots réservés"));
    formatting.newRadioSet();
    // The position in this array is the numeric value of TTypeFormatage for the button, so the
    // order of the three entries must follow the enumeration.
    formatting_ = {formatting.radio("RB0", tr("Aucun")),
                   formatting.radio("RB1", tr("Fichier MDB ( Access )")),
                   formatting.radio("RB2", tr("Serveur MS SQL"))};
    // SQLite takes names between brackets, as Access does.
    const bool bracketed = options_.TypeFormatage == TTypeFormatage::tfSQLite;
    // tfSQLite has no button of its own and ticks button 1; the other values tick the button with
    // their own number.
    formatting_[bracketed ? 1 : int(options_.TypeFormatage)]->setChecked(true);
    // clicked is not emitted by setChecked, so a stored tfSQLite survives the tick above and is
    // replaced only when the user really clicks a button. With toggled instead, a programmatic
    // change could overwrite it.
    for (int index = 0; index < int(formatting_.size()); ++index)
        connect(formatting_[index], &QRadioButton::clicked, this,
                [this, index] { options_.TypeFormatage = TTypeFormatage(index); });
    const Form counts = connection.row(tr("Nombre de tables et de produits"));
    counts.button("Button3", tr("Nombre"), [this] { countProducts(); });
    const Form dates = connection.row(tr("Avancé"));
    // Filled with today's date, for example 05/03/2024 for the fifth of March. changeDates passes
    // the text on exactly as it stands in the field.
    newDate_ = dates.text(
        "EditDate", {},
        {.value = formatDateTime("dd/mm/yyyy", QDateTime::currentDateTime()), .width = 12});
    editingControls_.push_back(
        dates.button("Button7", tr("Modifier la date des produits"), [this] { changeDates(); }));

    // The transform and create buttons stay out of editingControls_ because they work on another
    // base and must be usable with no connection, or with an active base that is read-only.
    const Form transform = top.group(tr("Transformer une base de donnée existante"));
    renameLabel_ = transform.check("CBO1a", tr("Renommer la colonne LIBELLE en DESCRIPTION"), true);
    renameDate_ = transform.check("CBO1b", tr("Renommer la colonne DATE en DATE_SAISIE"), true);
    dropColumns_ = transform.check("CBO2", tr("Supprimer les colonnes inutiles pour Zarvel"), true);
    dropPrefixed_ = transform.check("CBO3", tr("Supprimer les tables préfixées"), true);
    prefix_ = transform.text("Edit3", tr("Préfixe"), {.value = "XXX_"});
    // The doubled ampersand is Qt's way to show a single one; a lone ampersand would mark a
    // keyboard shortcut.
    transform.button("BtnConfOuvrir", tr("Ouvrir && Transformer"), [this] { transformBase(); });

    const Form lower = page.column();
    const Form create = lower.group(tr("Créer une base de donnée vierge"));
    create.button("BtnConfCreer", tr("Créer"), [this] { createBase(); });
    create.button("BitBtn3", tr("Journal"), [] { journal().Afficher(); });

    const Form update = lower.group(tr("Mettre à jour la base de donnée"));
    createTables_ = update.check("CBM1", tr("Créer si besoin de nouvelles tables"), true);
    updateProducts_ = update.check("CBM2", tr("Actualiser les produits"), true);
    update.newRadioSet();
    onlyIfNewer_ = update.indented().radio("RBAct1", tr("Si plus récents"));
    ignoreDate_ = update.indented().radio("RBAct2", tr("Ignorer la date"));
    onlyIfNewer_->setChecked(true);
    // The date choice has a meaning only while products are updated. Both buttons start enabled
    // because the box starts ticked, so no initial call is needed.
    connect(updateProducts_, &QCheckBox::toggled, this, [this](bool ticked) {
        onlyIfNewer_->setEnabled(ticked);
        ignoreDate_->setEnabled(ticked);
    });
    truncate_ = update.check("CBM3", tr("Tronquer les données trop longues"), true);
    // Updating writes to the active base, so unlike transform and create this button needs that
    // base to be writable.
    editingControls_.push_back(
        update.button("BtnConfMAJ", tr("Mettre à jour"), [this] { updateBase(); }));
    page.button("BitBtn6", tr("Initialiser la configuration"), [this] { resetConfiguration(); });
    page.stretch();
}

// Returns null both when the dialog is cancelled and when the base cannot be opened. A failure has
// already been shown by then, so callers just return without a message of their own.
std::unique_ptr<Database> TChild::chooseOtherBase()
{
    DataLinkDialog dialog(this, otherConnection_);
    if (!dialog.run())
        return nullptr;
    // Stored before the base is opened, so that after a failed attempt the dialog starts again
    // from the same connection and the user can correct it.
    otherConnection_ = dialog.connectionString();
    try {
        return openDatabase(otherConnection_);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    return nullptr;
}

// Switches the window to another base and saves that choice. The caller must have released its own
// handle on the base first, because Connecter opens it again.
void TChild::makeActive(const QString& connection)
{
    options_.ConnectionString = connection;
    // Written and then read back, so options_ holds what the settings give on the next start.
    EcrireOptionZVBProduit(options_);
    options_ = LireOptionZVBProduit();
    // The chosen class belonged to the previous base; left in place, LireTables would select a
    // class of the same name in the new one.
    currentClass_.clear();
    Connecter();
}

// Asks twice, opens the chosen base, transforms it under a journal report and connects to it if
// that succeeded. The base is changed in place, which is why the second question insists on
// working with a copy.
void TChild::transformBase()
{
    if (!confirmBoth(tr("Cette opération permet de transformer une base de donnée\r"
                        "déjà existante pour l'utiliser avec Dusquel et Zarvel.\r"
                        "Il est très IMPORTANT de lire l'aide auparavant.\r\rPoursuivre  ?"),
                     tr("La base de donnée sélectionnée sera FORTEMENT modifié.\r\r"
                        "Il est IMPORTANT de travailler sur une COPIE de cette base\r"
                        " et de bien SAUVEGARDER l'original.\r\rPoursuivre  ?")))
        return;
    std::unique_ptr<Database> other = chooseOtherBase();
    if (!other)
        return;
    // Checked before the report starts, so a read-only base leaves no half-open journal behind.
    if (!other->writable()) {
        AfficherMessage(tr("base Access en lecture seule : transformer en base SQLite"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    startReport(NomFichierBase(options_.ConnectionString),
                tr("Transformer une base de donnée existante"), otherConnection_);
    // A missing word file is reported as a warning and does not stop the transformation.
    if (QFile::exists(reservedSqlWordsPath()))
        journal().SousTitre(tr("Fichier des mots clés SQL"), reservedSqlWordsPath());
    else
        JournalAvertissement(true,
                             {tr("Absence du fichier des mots clés SQL"), reservedSqlWordsPath()});
    // The values are matched by position, so their order here has to follow the members of
    // TransformOptions.
    const TransformOptions transform{renameLabel_->isChecked(), renameDate_->isChecked(),
                                     dropColumns_->isChecked(), dropPrefixed_->isChecked(),
                                     prefix_->text()};
    const bool done = TransformerBase(*other, transform, reservedSqlWords());
    // Releases this handle before makeActive opens the same base a second time.
    other.reset();
    QApplication::restoreOverrideCursor();
    endReport();
    // On failure the previous base stays active, and the journal is what tells the user why.
    if (done)
        makeActive(otherConnection_);
}

void TChild::createBase()
{
    if (!confirmBoth(tr("Cette opération va créer une nouvelle base vierge\r"
                        "( à partir d'une base déjà existante )\r"
                        "pour fonctionner avec Dusquel et Zarvel.\r\rPoursuivre  ?"),
                     tr("La base de donnée sélectionnée doit être VIERGE.\r\r"
                        "Dans le cas contraire, TOUTES ses données seront EFFACEES.\r\r"
                        "Poursuivre  ?")))
        return;
    // The chooser gives no value when cancelled. The .sqlite suffix is the default for a name
    // typed without one.
    const auto file = chooseFileToSave(this, {.title = tr("Créer une base de donnée vierge"),
                                              .filter = tr("Base SQLite|*.sqlite"),
                                              .folder = DossierDocumentsPublicsSuite() + "Base/",
                                              .fileName = "Dusquel.sqlite",
                                              .defaultSuffix = "sqlite"});
    if (!file)
        return;
    std::unique_ptr<Database> other;
    try {
        // An existing file is opened and then passed to CreerBaseVierge like a new one, hence the
        // warning above that its data will be erased. A file that does not exist is created first.
        other = QFile::exists(*file) ? openDatabase(fileConnectionString(*file))
                                     : createDatabase(*file);
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
        return;
    }
    if (!other->writable()) {
        AfficherMessage(tr("base Access en lecture seule : transformer en base SQLite"));
        return;
    }
    // Set only once the base is open and writable, so a failed attempt leaves the remembered
    // connection unchanged.
    otherConnection_ = fileConnectionString(*file);
    startReport(NomFichierBase(options_.ConnectionString), tr("Créer une base de donnée vierge"),
                otherConnection_);
    const bool done = CreerBaseVierge(*other);
    // As in transformBase, the handle goes before the base is opened again as the active one.
    other.reset();
    endReport();
    if (done)
        makeActive(otherConnection_);
}

// Here the active base is the destination and the chosen one is the source, the reverse of what
// transformBase does with the chosen base.
void TChild::updateBase()
{
    if (!confirmBoth(tr("Cette procédure permet de mettre à jour la base\r"
                        "actuellement connectée ( Base Active ) à partir\r"
                        "d'une base de donnée plus récente ( Base Source ).\r\rPoursuivre  ?"),
                     tr("Attention: La base de donnée Source doit\r"
                        "OBLIGATOIREMENT avoir la même structure\r"
                        "que la base de donnée de Dusquel.\r"
                        "( Structure générale et colonnes identiques )\r\rPoursuivre  ?")))
        return;
    // Comes before the choice of a source, so the user is not asked to pick a base for an update
    // that cannot take place.
    if (!base_) {
        AfficherMessage(tr("Dusquel n'est actuellement connecté à\raucune base de donnée.\r\r"
                           "La mise à jour est donc impossible."));
        return;
    }
    const std::unique_ptr<Database> source = chooseOtherBase();
    if (!source)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    startReport(NomFichierBase(options_.ConnectionString), tr("Mettre à jour la base de donnée"),
                otherConnection_);
    UpdateOptions update;
    update.createTables = createTables_->isChecked();
    update.updateProducts = updateProducts_->isChecked();
    // ignoreDate_ is not read, since it is the opposite of this button. The value is passed even
    // when products are not updated.
    update.onlyIfNewer = onlyIfNewer_->isChecked();
    update.truncate = truncate_->isChecked();
    update.dateFormat = OptionDossier.FormatDate;
    MettreAJourBase(*base_, *source, update, options_.NomTableClasse);
    QApplication::restoreOverrideCursor();
    endReport();
    // Cleared before LireTables, which would otherwise select the old class again while the
    // product grid below is emptied.
    currentClass_.clear();
    LireTables();
    refreshClasses();
    products_->clear();
}

void TChild::changeDates()
{
    // The connection is tested first, so the question does not appear without a base.
    if (!base_ || !confirm(tr("Modifier la date de TOUS les produits ?") + "\r\r" +
                           tr("Nouvelle date: ") + newDate_->text()))
        return;
    try {
        ModifierDateProduits(*base_, classes_, newDate_->text());
    } catch (const Error& failure) {
        AfficherBoiteMessage(failure.message(), MessageKind::Error);
    }
    // Reloads even after an error, as some of the products may already carry the new date.
    refreshProducts();
}

// Disconnects, deletes the two settings files and puts the options in memory back to their
// defaults. The window then stays disconnected until the user connects again.
void TChild::resetConfiguration()
{
    if (!confirm(tr("Initialiser toute la configuration ?")))
        return;
    Deconnecter();
    QFile::remove(CheminFichierIni(SettingsFile::Options));
    QFile::remove(CheminFichierIni(SettingsFile::Dialogs));
    options_ = TOptionZVBProduit{};
    // The connection string is the one value not taken from the plain defaults. It is read after
    // the files are gone, so it is what the settings reader supplies without them.
    options_.ConnectionString = LireOptionZVBProduit().ConnectionString;
    AfficherInformation();
}

// Serves the count buttons of both the configuration page and the advanced page. Without a base it
// shows the counts as first constructed.
void TChild::countProducts()
{
    BaseCounts counts;
    if (base_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        counts = CompterProduits(*base_, classes_);
        QApplication::restoreOverrideCursor();
    }
    AfficherMessage(tr("Nombre de classes: ") + QString::number(counts.classes) + '\r' +
                        tr("Nombre de produits") + ": " + QString::number(counts.products),
                    MessageKind::Information);
}

} // namespace quimbel::dusquel
