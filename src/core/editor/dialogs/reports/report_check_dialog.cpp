/*
 * Shows a finished report table in a grid and offers ways to take it out: a workbook, the
 * clipboard or a database. The constructor builds the form, then fillGrid copies the table's
 * titles and rows into the grid. The export actions read the report again rather than the grid, so
 * what they write does not depend on how the grid looks. Column widths are read when the grid is
 * filled and written back by saveState.
 */
#include "core/editor/dialogs/reports/report_check_dialog.h"

#include "core/editor/dialogs/preview/journal_summary.h"
#include "core/editor/dialogs/reports/database_export_dialog.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_document.h"
#include "core/model/table/exchange/report_export.h"
#include "core/model/table/string_table.h"
#include "core/widgets/grid/grid.h"

#include <QApplication>
#include <QClipboard>

namespace quimbel {
namespace {

/// Report widths are in hundredths of a millimetre.
constexpr int widthToPixels = 30;
constexpr QSize checkSize(900, 600);

} // namespace

// The host and the report are held by reference and used again on each button click, so both must
// outlive the dialog. The request is copied.
TDlg155::TDlg155(QWidget* parent, const EditorHost& host, const TTabString& report,
                 const Request& request)
    : FormDialog(parent, "Dlg155", request.caption), host_(host), report_(report), request_(request)
{
    setCloseOnly();
    setHelpTopic("Dlg155_VerifierTableau");
    form().banner("   " + request.PanInfoHaut, Tone::normal).named("PanInfoHaut");
    grid_ = form().add(new TCAOGrid, "CG");
    grid_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    const Form count = form().row();
    count.stretch();
    count.label("[ " + QString::number(report.Ligne.size()) + " ]").named("LabNb");
    if (request.AfficherBilan)
        form().add(new JournalSummary, "PanInfo")->AfficherBilan();

    const Form buttons = form().row();
    buttons.button(
        "SBXLS", tr("Sauver ( XLS )"), [this] { saveWorkbook(); }, "document-save");
    textCells_ = buttons.check("CBFTexte", tr("Formater les cellules ( Texte )"));
    buttons.stretch();
    // The text is built at the click, from the report itself.
    buttons
        .button(
            "BtnCopier", tr("Copier"),
            [this] { QApplication::clipboard()->setText(TextePourPressePapier(report_)); },
            "edit-copy")
        .tip(tr("Copier le tableau vers le presse papier"));
    buttons.button("BtnJournal", tr("Journal"), [] { journal().Terminer(true); });
    buttons.button(
        "BtnMDB", tr("Exporter ( MDB )"), [this] { exportToDatabase(); }, "document-export");
    fillGrid();
    resize(checkSize);
    rememberState({.placement = true});
}

void TDlg155::fillGrid()
{
    std::vector<TColonne> columns;
    // Columns count from 1 up to and including NbColonne, for titles, widths and cells alike. A
    // width of 4500, or 45 mm, gives 4500 / 30 = 150 pixels.
    for (int column = 1; column <= report_.NbColonne; ++column)
        columns.push_back({report_.TitreCol[column], report_.Largeur[column] / widthToPixels});
    grid_->setColumns(std::move(columns));
    for (const TLigne& row : report_.Ligne) {
        QStringList cells;
        for (int column = 1; column <= report_.NbColonne; ++column)
            cells << row.Cell[column];
        grid_->addRow(cells);
    }
    // Counterpart of EcrireLargeurColonne in saveState; it comes once the columns have been set.
    grid_->LireLargeurColonne();
}

void TDlg155::saveWorkbook()
{
    const QString& fileName = host_.document().FileName;
    ExporterAvecChoixFormat(this, report_, NomFichierSansExtension(fileName), folderOf(fileName),
                            {.AvecTitre = true,
                             .AvecTitreColonne = true,
                             .ForcerFormatTexte = textCells_->isChecked()});
}

void TDlg155::exportToDatabase()
{
    // A database column needs a name, so a single empty title stops the export before the export
    // dialog opens. The message gives the number of the column concerned.
    if (const auto column = report_.HasTitreColonneVide()) {
        AfficherMessage(tr("Contrôle des règles d'exportation MDB / SQL") + '\r' +
                        tr("Une erreur est présente: ") + "\r\r" +
                        tr("Les titres des colonnes doivent être définis ( Non vide ).") + '\r' +
                        tr("Colonne concernée: ") + QString::number(*column) + '.');
        return;
    }
    TDlg156(this, host_, report_,
            {.NomTable = request_.NomTable, .SuffixeFichierMDB = request_.NomComplementMDB})
        .exec();
}

void TDlg155::saveState(DialogState& state)
{
    FormDialog::saveState(state);
    grid_->EcrireLargeurColonne();
}

} // namespace quimbel
