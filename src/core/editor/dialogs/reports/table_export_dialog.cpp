/*
 * Lets the user pick tables and export settings, then runs one of two exporters with them. The
 * constructor gathers pointers to the document's tables, builds the three pages and only then
 * fills in the banner, counts and memo, because those refreshes touch controls of several pages.
 * validate() checks the selection and apply() reads it again, opens a journal report and hands the
 * tables on, with toDatabase_ choosing the exporter. Row n of the list stands for tables_[n], so
 * the two must keep the same order. Each exporter may change the folder in its options, which is
 * then saved for next time.
 */
#include "core/editor/dialogs/reports/table_export_dialog.h"

#include "core/editor/dialogs/reports/database_export_dialog.h"
#include "core/editor/dialogs/reports/table_export_database.h"
#include "core/editor/dialogs/reports/table_export_files.h"
#include "core/editor/host/editor_host.h"
#include "core/formats/database/connection_string.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/widgets/controls/page_control.h"
#include "core/widgets/form/form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace quimbel {
namespace {

// Two keys, so an export to a database leaves the folder remembered for spreadsheets alone, and
// the reverse.
constexpr auto spreadsheetFolderKey = "path_csv";
constexpr auto databaseFolderKey = "path_mdb";
// Counted from 0 in the order of the addPage() calls in the constructor: tables 0, spreadsheet 1,
// database 2. Adding or moving a page means changing this number too.
constexpr int databasePage = 2;

// Offered with the saved key when the export folder is read, so that files can go beside the
// document: "/plans/a.xyz" gives "/plans".
QString folderOf(const FolioDocument& document)
{
    return QFileInfo(document.FileName).absolutePath();
}

} // namespace

TDlg157::TDlg157(EditorHost& host)
    : FormDialog(host.widget(), "Dlg157", tr("Exporter les tableaux")), host_(host)
{
    setHelpTopic("Dlg157_ExporterTableaux");
    const FolioDocument& document = host.document();
    // The pointers lead to the document's own tables, so ListTab must not move or drop one while
    // the dialog lives.
    for (const TTableau& table : document.ListTab)
        tables_.push_back(&table);
    // The pair compares the folio first and the height second: folio 1 at Y 90 comes before folio
    // 2 at Y 10. Being stable, the sort leaves tables with equal keys in document order.
    std::ranges::stable_sort(tables_, {}, [](const TTableau* table) {
        return std::pair(table->Folio, table->Origine.Y);
    });

    const Form tablesPage = addPage(tr("Tableau"), "view-list-details");
    banner_ = tablesPage.heading({}).named("PanBanner");
    addTablesPage(tablesPage);
    addSpreadsheetPage(addPage(tr("Tableur ( Option )"), "x-office-spreadsheet"));
    addDatabasePage(addPage(tr("Base de donnée ( MDB )"), "server-database"));
    rememberState();
    // Pages 0 and 1 both give false, so going back to the list of tables selects the spreadsheet
    // export again.
    connect(pages(), &TJppPageControl::currentChanged, this, [this](int page) {
        // The export goes where the last page shown says.
        toDatabase_ = page == databasePage;
        showBanner();
    });
    // These three calls set the first display and must follow the building of the pages:
    // checkAll() ends in updateEnabling(), which needs merge_ from the first page and the radio
    // buttons from the database page.
    checkAll(false);
    describeBase();
    showBanner();
}

void TDlg157::addTablesPage(const Form& page)
{
    list_ = page.list("CLB").unreported();
    for (const TTableau* table : tables_) {
        const FolioDocument& document = host_.document();
        auto* item =
            new QListWidgetItem(TexteFolio(document, table->Folio, TCodeFormatFolio::f_space) +
                                    " ( " + TexteNomFolio(document, table->Folio) +
                                    " ) : " + TexteInfo_Tableau(document, *table, 1),
                                list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Setting a state, even unchecked, is what makes Qt draw the box; an item without one
        // shows plain text.
        item->setCheckState(Qt::Unchecked);
    }
    // Connected after the rows are filled, since each setCheckState() above would otherwise run
    // updateEnabling() while count_, merge_ and the database controls have not been created.
    connect(list_, &QListWidget::itemChanged, this, [this] { updateEnabling(); });
    const Form buttons = page.row();
    buttons.button("BtnAucun", tr("Aucun"), [this] { checkAll(false); });
    buttons.button("BtnTous", tr("Tous"), [this] { checkAll(true); });
    count_ = buttons.label().named("LabNb");
    buttons.stretch();
    merge_ = page.check("CBFusion", tr("Fusionner les tableaux"));
    // Has an effect for the three workbook formats; exportApart() ignores it for both CSV formats.
    sheetPerTable_ = page.check(
        "CBOnglet", tr("Une feuille ( onglet ) par tableau ( si export XLS, XLSX ou ODS )"));
    page.stretch();
    showJournal_ = page.check("CBJournal", tr("Afficher le Journal"));
}

void TDlg157::addSpreadsheetPage(const Form& page)
{
    // The index of this combo is cast to TFormatTableur on export and picks the caption in
    // showBanner(), so its entries must stay in the order of the enum.
    format_ = page.combo("CBoFormat", tr("Format"));
    RemplirComboFormatTableur(format_, true);
    format_->setCurrentIndex(int(TFormatTableur::xlsx));
    connect(format_, &QComboBox::currentIndexChanged, this, [this] { showBanner(); });
    dropFirstRowMerged_ =
        page.check("CBSup1", tr("Supprimer la 1ère ligne des tableaux ( si fusion )"));
    withTitle_ = page.check("CBTitre", tr("Inclure le titre"), true);
    chainLines_ = page.check("CBChainer", tr("Fusionner les cases avec plusieurs lignes"));
    askOnce_ = page.check("CBPathUnique", tr("Ne demander le chemin qu'une fois"), true);
    keepFormat_ = page.check("CBFormat", tr("Respecter le formatage des cases ( Police...)"), true);
    textCells_ = page.check("CBTexte", tr("Formater les cellules ( Texte )"));
    // Kept with the other choices, though no export reads it.
    const Form names = page.group(tr("Nom des colonnes"));
    names.newRadioSet();
    names.radio("RBTabCol1", tr("C1, C2, C3..."))->setChecked(true);
    names.radio("RBTabCol2", tr("Utiliser la 1ère ligne du tableau"));
}

// Each of the three groups begins its own radio set, so that one button in each can be checked at
// the same time, as the defaults below require.
void TDlg157::addDatabasePage(const Form& page)
{
    const Form base = page.group(tr("Base de données"));
    base.newRadioSet();
    newBase_ = base.radio("RBMdb1", tr("Créer un nouveau fichier MDB"));
    filePerTable_ = base.indented().check("CBUnMdb", tr("Un fichier MDB par tableau"));
    existingBase_ = base.radio("RBMdb2", tr("Sélectionner une base de donnée existante"));
    lastBase_ =
        base.radio("RBMdb3", tr("Utiliser la base de donnée sélectionnée lors du dernier export"));
    newBase_->setChecked(true);
    // Connected after newBase_ is checked, because the handler uses the overwrite buttons and
    // memo_, which are created further down. Changing the choice emits toggled twice, from the
    // button left and the one taken; both handlers rebuild from the current state, so the second
    // call settles the display.
    for (QRadioButton* button : {newBase_, existingBase_, lastBase_}) {
        connect(button, &QRadioButton::toggled, this, [this] {
            updateEnabling();
            describeBase();
        });
    }
    const Form columns = page.group(tr("Nom des colonnes"));
    columns.newRadioSet();
    numberedTitles_ = columns.radio("RBCol1", tr("C1, C2, C3..."));
    numberedTitles_->setChecked(true);
    columns.radio("RBCol2", tr("Utiliser la 1ère ligne du tableau"));
    primaryKey_ = page.check("CBKey", tr("Colonne 1 = Clé primaire dans la table"));
    dropFirstRow_ = page.check("CBSupLigne", tr("Supprimer la 1ère ligne des tableaux"));
    const Form existing = page.group(tr("Si une table de même nom existe déjà:"));
    existing.newRadioSet();
    overwrite_ = existing.radio("RBEx1", tr("Ecraser l'ancienne table ( sans prévenir )"));
    askOverwrite_ = existing.radio("RBEx2", tr("Proposer d'annuler l'exportation"));
    cancelExport_ = existing.radio("RBEx3", tr("Annuler l'exportation"));
    cancelExport_->setChecked(true);
    // Written by describeBase() when the choice of base changes, then by ExporterTableauxBase()
    // during an export.
    memo_ =
        page.memo("Memo", {}, {.lines = 4, .anyCharacter = true, .readOnly = true}).unreported();
}

void TDlg157::checkAll(bool checked)
{
    for (int row = 0; row < list_->count(); ++row)
        list_->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    // Rows that change state already trigger this through itemChanged, but when none changes, as
    // at construction where they all start unchecked, this call is what sets the count and the
    // enabling.
    updateEnabling();
}

// Walks the rows from top to bottom, so the result is sorted by folio and height, and a merge
// appends the tables in that order.
std::vector<const TTableau*> TDlg157::chosenTables() const
{
    std::vector<const TTableau*> chosen;
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->checkState() == Qt::Checked)
            chosen.push_back(tables_[row]);
    }
    return chosen;
}

void TDlg157::updateEnabling()
{
    const int chosen = int(chosenTables().size());
    count_->setText(tr("Sélectionnés : %1").arg(chosen));
    // Disabling a box keeps its check mark, so a merge chosen with two tables stays marked when
    // one is unchecked; validate() clears it.
    merge_->setEnabled(chosen > 1);
    sheetPerTable_->setEnabled(chosen > 1);
    // One file per table has a meaning for new files, and the three choices below for a base that
    // exists. exportToDatabase() passes on the marks of disabled controls all the same, along with
    // the kind of base.
    filePerTable_->setEnabled(newBase_->isChecked());
    for (QRadioButton* button : {overwrite_, askOverwrite_, cancelExport_})
        button->setEnabled(!newBase_->isChecked());
}

void TDlg157::showBanner()
{
    // One caption per entry of format_, in the same order; the last two entries are both CSV.
    static const char* const formats[] = {"Export XLS", "Export XLSX", "Export ODS", "Export CSV",
                                          "Export CSV"};
    // Qt gives index -1 for a combo without a current entry; max() turns it into 0, the first
    // caption.
    banner_->setText(toDatabase_ ? tr("Export MDB")
                                 : tr(formats[std::max(0, format_->currentIndex())]));
}

void TDlg157::describeBase()
{
    if (newBase_->isChecked()) {
        memo_->setPlainText(tr("[Création d'un nouveau fichier MDB]"));
    } else if (existingBase_->isChecked()) {
        memo_->setPlainText(tr("[Base non sélectionnée]"));
    } else if (const QString last = lastExportConnection(); !last.isEmpty()) {
        QStringList lines{tr("Chaîne de connexion: ")};
        // Passwords are masked before the string is split, so the memo receives one part per line
        // with none of them readable.
        lines << connectionParts(maskPasswords(last));
        memo_->setPlainText(lines.join(u'\n'));
    } else {
        memo_->setPlainText(tr("[Erreur: Base de données du dernier export non trouvée]"));
    }
}

bool TDlg157::validate()
{
    const std::vector<const TTableau*> chosen = chosenTables();
    if (chosen.empty())
        return refuse(tr("Il faut sélectionner au minimum un tableau."), list_);
    // With a single table merge_ is disabled but may still be marked; clearing it keeps apply()
    // from passing on a merge of one.
    if (chosen.size() < 2)
        merge_->setChecked(false);
    if (merge_->isChecked()) {
        // front() is valid because an empty selection was refused above. The first table sets the
        // width for the rest: 4, 4 and 4 columns pass, 4, 4 and 5 are refused.
        const int columns = chosen.front()->Colonne.Nombre;
        const bool alike = std::ranges::all_of(
            chosen, [&](const TTableau* table) { return table->Colonne.Nombre == columns; });
        if (!alike) {
            return refuse(tr("Seuls des tableaux ayant les même nombre\rde colonne peuvent être "
                             "fusionnés."),
                          merge_);
        }
    }
    return true;
}

void TDlg157::apply()
{
    const std::vector<const TTableau*> chosen = chosenTables();
    JournalDebutOperation(windowTitle());
    beginJournalReport(host_.document().FileName, windowTitle() + ": " + banner_->text());
    for (const TTableau* table : chosen)
        journal().Texte(TexteInfo_Tableau(host_.document(), *table, 1));
    journal().LigneVide();
    // False after an error or when the user gave up. The closing journal calls below run in both
    // cases, so an interrupted run still ends its report.
    const bool done = toDatabase_ ? exportToDatabase(chosen) : exportToSpreadsheets(chosen);
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
    if (!showJournal_->isChecked())
        AfficherJournalSiPoints();
    // After an error or an abandon the user may change the settings and run again.
    if (!done)
        keepOpen();
}

bool TDlg157::exportToSpreadsheets(const std::vector<const TTableau*>& tables)
{
    const FolioDocument& document = host_.document();
    // The exporter takes these options by reference and replaces folder when the user picks
    // another one. As in showBanner(), an index of -1 falls back to the first format.
    SpreadsheetExport options{.format = TFormatTableur(std::max(0, format_->currentIndex())),
                              .merge = merge_->isChecked(),
                              .dropFirstRow = dropFirstRowMerged_->isChecked(),
                              .sheetPerTable = sheetPerTable_->isChecked(),
                              .withTitle = withTitle_->isChecked(),
                              .chainLines = chainLines_->isChecked(),
                              .askOnce = askOnce_->isChecked(),
                              .keepFormat = keepFormat_->isChecked(),
                              .textCells = textCells_->isChecked(),
                              .folder =
                                  state().LireTexte(spreadsheetFolderKey, folderOf(document))};
    const bool done = ExporterTableauxTableur(this, document, tables, options);
    // Saved whatever the result, since the user may have picked a folder before the error or the
    // abandon, and the next run should start there.
    DialogState kept = state();
    kept.EcrireTexte(spreadsheetFolderKey, options.folder);
    kept.save();
    return done;
}

bool TDlg157::exportToDatabase(const std::vector<const TTableau*>& tables)
{
    // The last choice is deduced from the other two being unchecked, so a fourth button would need
    // its own test here.
    const DatabaseExport::Base base = newBase_->isChecked()        ? DatabaseExport::Base::newFile
                                      : existingBase_->isChecked() ? DatabaseExport::Base::existing
                                                                   : DatabaseExport::Base::last;
    // cancel is the fallback, which leaves an existing table alone when neither of the other
    // buttons is checked.
    const DatabaseExport::ExistingTable existing =
        overwrite_->isChecked()      ? DatabaseExport::ExistingTable::overwrite
        : askOverwrite_->isChecked() ? DatabaseExport::ExistingTable::ask
                                     : DatabaseExport::ExistingTable::cancel;
    // merge comes from the first page and is shared with the spreadsheet export, while
    // dropFirstRow is this page's own box, separate from dropFirstRowMerged_.
    DatabaseExport options{.base = base,
                           .filePerTable = filePerTable_->isChecked(),
                           .merge = merge_->isChecked(),
                           .numberedTitles = numberedTitles_->isChecked(),
                           .primaryKey = primaryKey_->isChecked(),
                           .dropFirstRow = dropFirstRow_->isChecked(),
                           .existing = existing,
                           .folder =
                               state().LireTexte(databaseFolderKey, folderOf(host_.document()))};
    const bool done = ExporterTableauxBase(this, host_, tables, options, *memo_);
    DialogState kept = state();
    kept.EcrireTexte(databaseFolderKey, options.folder);
    kept.save();
    return done;
}

} // namespace quimbel
