/*
 * Checks the cable table and writes what it finds into the journal: the connection, the columns
 * with their types, the file of reserved words and the validity of each column name.
 * ReportedCableBase supplies the base, either the permanent one or a temporary connection. The
 * steps that can fail come first; on failure stopReport() closes the journal and the caller gets
 * an empty result, after which it must return without writing more.
 */
#include "core/editor/products/cable_base_report.h"

#include "core/editor/products/cable_base.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/products/permanent_bases.h"
#include "core/formats/database/column_names.h"
#include "core/formats/database/connection_string.h"
#include "core/formats/database/database.h"
#include "core/foundation/error.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/font.h"
#include "core/foundation/text/translate.h"

#include <QFileInfo>

namespace quimbel {
namespace {

constexpr int fewestColumns = 2;

/// Stops the report with its reason, as the journal says.
void stopReport(const QString& text)
{
    // The advice is added to every reason, since the settings reported may not have been applied
    // yet.
    const QString message =
        text + "\r\r" + "( " + tr("Conseil : Appliquer la configuration avant ce contrôle") + " )";
    // Records the reason, then writes the summary and ends the journal, in the order that a
    // completed report uses. Nothing may be written to the journal after this.
    JournalErreurImportante(true, {message});
    JournalBilan();
    journal().TerminerFin(true);
}

QString tableMessage(const QString& table, const QString& reason)
{
    return tr("Impossible d'obtenir le nom des colonnes: \r\r") + table + ": " + reason + ".";
}

/// The base that the report reads, having said which; null once the report has stopped.
std::unique_ptr<ReportedCableBase> reportedBase(const TOptionZVCCable& settings)
{
    const QString caption = tr("Activer la connexion au lancement de Zarvel") + ": ";
    if (settings.BasePermanente.Active) {
        journal().Texte(caption + tr("Oui"));
    } else {
        journal().Texte(caption + tr("Non"));
        journal().Texte(tr("( Création d'une connexion temporaire )"));
    }
    try {
        auto reported = std::make_unique<ReportedCableBase>(settings);
        // Failure comes in two forms: a permanent base that is not open gives a null base, while a
        // temporary connection that fails throws and is handled below.
        if (!reported->base()) {
            stopReport(tr("Erreur de connexion à la base de données"));
            return nullptr;
        }
        return reported;
    } catch (const Error& error) {
        // Masked because the text of a connection error may repeat parts of the connection string.
        stopReport(tr("Connection à la base de données impossible") + "\r" +
                   maskPasswords(error.message()));
        return nullptr;
    }
}

/// The cable table, or none once the report has stopped.
std::optional<DataTable> reportedTable(const Database& base, const QString& name)
{
    // Tested before reading, so that a wrong table name gets its own reason instead of a general
    // read error.
    if (!base.findTable(name)) {
        stopReport(
            tableMessage(name, tr("Cette table n'est pas présente dans la base de données")));
        return std::nullopt;
    }
    // May throw Error, which JournalRapportBaseCables() catches to stop the report.
    DataTable table = base.read(name);
    if (table.columns.isEmpty()) {
        stopReport(tr("Echec de la requête AdoConnection.GetFieldNames"));
        return std::nullopt;
    }
    // An empty list was dealt with above, so only a table with a single column is refused here.
    if (table.columns.size() < fewestColumns) {
        stopReport(tableMessage(name, tr("Cette table doit comporter au minimum 2 colonnes")));
        return std::nullopt;
    }
    return table;
}

void journalConnection(const TOptionZVCCable& settings, const Database& base)
{
    journal().SousTitre(tr("Chaine de connection"));
    // This string comes from the settings, while the source below comes from the base actually
    // read.
    journal().Texte(maskPasswords(settings.ConnectionString));
    journal().SousTitre(tr("Fichier"), tr("Base de données (BdD): "));
    journal().Texte(base.source());
    journal().SousTitre(tr("Nom de la table des câbles"));
    journal().Texte(settings.NomTableCable);
    journal().SousTitre(tr("Nom des colonnes"),
                        tr("( Utilisées pour les informations de base sur le produit )"));
    const CableColumnNames& names = settings.NomColonne;
    journal().Texte(tr("Produit") + ": " + names.Produit);
    journal().Texte(tr("Description") + ": " + names.Description);
    journal().Texte(tr("Fabricant") + ": " + names.Fabricant);
    journal().Texte(tr("Lien web") + ": " + names.LienWeb);
}

void journalColumns(const QString& classe, const DataTable& table)
{
    journal().SousTitre(classe + tr("Nom des colonnes"));
    // Numbers start at 1 for the reader: index 0 is written as "1 - " and the column name.
    for (int index = 0; index < table.columns.size(); ++index)
        journal().Texte(QString::number(index + 1) + " - " + table.columns[index]);
    journal().SousTitre(classe + tr("Nom et type des colonnes"));
    for (int index = 0; index < table.columns.size(); ++index) {
        // The list of types may be shorter than the list of columns; a column without an entry
        // counts as ftUnknown. With 5 columns and 3 types, the last two are unknown.
        const FieldType type =
            index < int(table.types.size()) ? table.types[index] : FieldType::ftUnknown;
        // value_or() evaluates its argument even when it is not needed, so TexteTypeChamp() must
        // have a text for ftUnknown.
        const QString typeText =
            TexteTypeChamp(int(type)).value_or(*TexteTypeChamp(int(FieldType::ftUnknown)));
        journal().Texte(QString::number(index + 1) + " - " + table.columns[index] + ": " +
                        typeText);
    }
}

void journalReservedWords()
{
    journal().SousTitre(tr("Lecture du fichier des mots clés SQL"),
                        tr("( Vérification de l'utilisation d'un mot clé SQL )"));
    const QString wordsPath = reservedSqlWordsPath();
    // Only the presence of the file is checked. A missing one does not stop the report: it is
    // noted in the running text and again among the important errors.
    if (QFileInfo::exists(wordsPath)) {
        journal().Texte(tr("Fichier:Dusquel_SQL.txt"));
        journal().Texte(wordsPath + ": " + tr("OK"));
        return;
    }
    journal().Texte(tr("Absence du fichier des mots clés SQL: "), clBlack, fsBold);
    journal().Texte(wordsPath);
    JournalErreurImportante(true, {tr("Absence du fichier des mots clés SQL"), wordsPath,
                                   tr("Impossible de vérifier l'utilisation d'un mot clé SQL")});
}

void journalColumnValidity(const QString& classe, const QStringList& columns)
{
    journal().SousTitre(classe + tr("Validité des noms des colonnes"));
    // Goes through all the columns rather than stopping at the first bad name. An invalid one
    // appears twice: in red at its place in the list, and as an important error.
    for (int index = 0; index < columns.size(); ++index) {
        const ColumnNameCheck check = VerifierNomColonne(columns[index]);
        const QString line = QString::number(index + 1) + " - " + columns[index] + ": ";
        if (check == ColumnNameCheck::valid) {
            journal().Texte(line + TexteValiditeColonne(check));
            continue;
        }
        journal().Texte(line + tr("Erreur") + ": " + TexteValiditeColonne(check), clRed);
        JournalErreurImportante(
            true, {tr("Erreur(Nom de colonne)"), columns[index], TexteValiditeColonne(check)});
    }
}

} // namespace

ReportedCableBase::ReportedCableBase(const TOptionZVCCable& settings)
{
    if (settings.BasePermanente.Active) {
        // Set before the base is looked for, so permanent() tells what the settings asked for even
        // when base() is null.
        permanent_ = true;
        // The cast gives null when there is no permanent cable lookup or when it is not a
        // CableBase, and base_ then stays null. Otherwise base_ points into an object owned
        // elsewhere, which must outlive this one.
        if (const auto* cables = dynamic_cast<const CableBase*>(permanentCables()))
            base_ = &cables->database();
        return;
    }
    // temporary_ owns the connection and base_ only points to it, so the connection closes when
    // this object is destroyed.
    temporary_ = openDatabase(settings.ConnectionString);
    base_ = temporary_.get();
}

// Defined here because the header only declares Database, and destroying the unique_ptr needs the
// complete type.
ReportedCableBase::~ReportedCableBase() = default;

void JournalRapportBaseCables(const TOptionZVCCable& settings)
{
    const QString operation = tr("Trabel") + " / " + tr("Produit ( Base de données )") + " / " +
                              tr("Rapport d'information");
    JournalDebutOperation(operation);
    beginJournalReport({}, operation);
    journal().SousTitre(tr("Connexion utilisée pour accéder à la base de données"));
    // Kept until the end of the function, since base below refers to what it holds.
    const std::unique_ptr<ReportedCableBase> reported = reportedBase(settings);
    if (!reported)
        return;
    const Database& base = *reported->base();
    std::optional<DataTable> table;
    // Reading the table can throw; stopping the report here ends the journal properly instead of
    // leaving it open.
    try {
        table = reportedTable(base, settings.NomTableCable);
    } catch (const Error& error) {
        stopReport(tr("Echec de la requête AdoConnection.GetFieldNames") + "\r" + error.message());
        return;
    }
    if (!table)
        return;
    journalConnection(settings, base);
    // Prefix for the column headings, so that each one names the table it describes.
    const QString classe = tr("Classe ") + settings.NomTableCable + ": ";
    journalColumns(classe, *table);
    journalReservedWords();
    journalColumnValidity(classe, table->columns);
    JournalBilan();
    journal().TerminerFin();
}

} // namespace quimbel
