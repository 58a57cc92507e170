/*
 * Builds the export controls of a table dialog in three groups: clipboard, workbook file and
 * database. The page keeps no table of its own: the export buttons call `table` when they are
 * clicked, so what goes out is what that callback gives at that moment. The tick boxes are read at
 * the click too, and the title box of the clipboard group also decides whether the workbook gets
 * the title.
 */
#include "core/editor/dialogs/table/table_export_page.h"

#include "core/editor/dialogs/table/table_database_export.h"
#include "core/editor/host/editor_host.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/table_export.h"
#include "core/model/table/table.h"
#include "core/widgets/journal/journal_window.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quimbel {

QString exportedTitleText(const QString& title)
{
    return "( " + title + " )";
}

Control<QLabel> addTableExportPage(Form page, const EditorHost& host,
                                   std::function<TTableau()> table)
{
    const QString documentFile = host.document().FileName;
    const Form clipboard = page.group(tr("Copier vers un tableur"));
    const Form titleRow = clipboard.row();
    const auto title = titleRow.check("CBInclureTitre", tr("Inclure le titre"), true);
    // The title is read once, while the page is built, and no handler here touches the label
    // again; a later change of title shows only if the caller sets the returned label.
    const auto titleText =
        titleRow.label(exportedTitleText(table().Titre.Text.Text[0]), Tone::muted)
            .named("LabTitre");
    titleRow.stretch();
    clipboard.button("BtnExporter", tr("Exporter"), [=] {
        QGuiApplication::clipboard()->setText(TextePourPressePapier(table(), title->isChecked()));
    });
    const Form file = page.group(tr("Fichier XLS, XLSX, ODS && CSV"));
    const auto chain = file.check("CBFusionner", tr("Fusionner les cases avec plusieurs lignes"));
    const auto format =
        file.check("CBFormat", tr("Respecter le formatage des cases ( Police...)"), true);
    const auto asText = file.check("CBTexte", tr("Formater les cellules ( Texte )"));
    file.button("BtnSauver", tr("Sauver le tableau"), [=] {
        Workbook workbook;
        ExporterOExport(table(), workbook,
                        {.AvecTitre = title->isChecked(), .ForcerFormatTexte = asText->isChecked()},
                        format->isChecked(), chain->isChecked(), Workbook::defaultSheetName());
        saveWorkbookBeside(page, workbook, documentFile);
    });
    const Form base = page.group(tr("Base de données"));
    base.radio("RBC1C2", tr("C1, C2, C3..."));
    // Only this radio is read: when it is not ticked, the export gets false, which stands for the
    // C1, C2, C3... choice.
    const auto firstRow = base.radio("RBLigne1", tr("Utiliser la 1ère ligne du tableau"));
    const Form commands = base.row();
    // `host` is held by reference, so it must outlive this button; the rest is captured by copy.
    commands.button("BtnMDB", tr("Exporter ( MDB )"), [=, &host] {
        exportTableToDatabase(page.widget()->window(), host, table(), firstRow->isChecked());
    });
    commands.button("BtnJournal", tr("Journal"), [] { journalWindow().Afficher(); });
    commands.stretch();
    return titleText;
}

} // namespace quimbel
