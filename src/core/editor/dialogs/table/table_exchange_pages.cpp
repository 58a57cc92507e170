/*
 * Imports a workbook sheet into a table, and exports a table to the clipboard or to a file. On
 * import, open() keeps the workbook and lists its sheets, takeSheet() proposes the size of the
 * selected one, and fill() later copies its texts into the sized table. No selected sheet means
 * nothing to import, which takeSheet(), fill() and confirmSize() test before they touch workbook_.
 * On export, the table is asked for at each click, so it has the current settings.
 */
#include "core/editor/dialogs/table/table_exchange_pages.h"

#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/exchange/table_export.h"
#include "core/model/table/table.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace quimbel {

namespace {

/// Columns and rows, up to the last that holds something.
QSize usedArea(const Worksheet& sheet)
{
    // The indexes start at 0, so a single filled cell at column 2, row 4 gives an area of 3 by 5.
    // Cells that are present but empty do not count, and a blank sheet gives 0 by 0.
    QSize area(0, 0);
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells) {
            if (!cell.isEmpty())
                area = area.expandedTo({column + 1, row + 1});
        }
    }
    return area;
}

} // namespace

// The two controls belong to other pages; the copies kept here let takeSheet() write the proposed
// size into them.
TableImportPage::TableImportPage(Form page, Control<TSaisieNombre> columns,
                                 Control<TSaisieNombre> rows)
    : columns_(columns), rows_(rows)
{
    page.button("BtnImporter", tr("Importer un fichier tableau"), [this] { open(); });
    sheets_ = page.combo("CBoxF", tr("Feuille")).transient().onChange([this] { takeSheet(); });
    links_ = page.check("CBLien", tr("Avancé : Importer le lien XLS")).transient();
    result_ = page.label();
}

void TableImportPage::open()
{
    const auto file = chooseFileToOpen(sheets_, {.filter = readableWorkbooksFilter()});
    if (!file)
        return;
    // Nothing is replaced until the reading has succeeded, so a cancelled choice or a failed read
    // keeps the previous import.
    auto read = readChosenWorkbook(sheets_, *file);
    if (!read)
        return;
    auto workbook = std::make_shared<const Workbook>(std::move(*read));
    // The order matters, because changing the list can run takeSheet(). Clearing leaves no
    // selection, so it returns at once; the first item added to an empty combo box becomes the
    // current one, so workbook_ and file_ must be set by then.
    sheets_->clear();
    workbook_ = std::move(workbook);
    file_ = *file;
    for (const Worksheet& sheet : workbook_->sheets)
        sheets_->addItem(sheet.name);
    sheets_->setCurrentIndex(0);
}

void TableImportPage::takeSheet()
{
    if (sheets_->currentIndex() < 0)
        return;
    const QSize area = usedArea(workbook_->sheets.at(sheets_->currentIndex()));
    // This is only a proposal: the user can still change both counts, and confirmSize() compares
    // them with the sheet again.
    columns_.set(area.width());
    rows_.set(area.height());
    result_->setText(
        QFileInfo(file_).fileName() + '\n' +
        tr("Nombre de colonnes: %1\nNombre de ligne: %2").arg(area.width()).arg(area.height()));
}

void TableImportPage::fill(TTableau& table) const
{
    if (sheets_->currentIndex() < 0)
        return;
    const Worksheet& sheet = workbook_->sheets.at(sheets_->currentIndex());
    // The loop follows the cells of the table, not those of the sheet: what lies beyond the table
    // is dropped, and cells without a source keep their content unless links are imported.
    for (TCase& cell : table.ListCase) {
        const SheetCell* source = sheet.cell(cell.Pos.X, cell.Pos.Y);
        QString text = source ? source->displayedText() : QString();
        // A link replaces the value with the sheet name and the cell's position, even where the
        // sheet has no cell.
        if (links_->isChecked())
            text = '#' + sheet.name + '#' + cell.TexteInfoPosition(2);
        // The document's format reserves these two.
        text.remove('\r').replace(u'¤', ' ').replace(u'·', '.');
        // With the carriage returns removed, "a\r\nb" becomes the two lines "a" and "b". An empty
        // text leaves the cell as it was.
        if (!text.isEmpty())
            cell.ZText.Line = text.split('\n');
    }
}

bool TableImportPage::confirmSize() const
{
    if (sheets_->currentIndex() < 0)
        return true;
    // The question is asked only when something would be lost: 12 columns held and 10 wanted
    // announces 2 truncated.
    const auto fits = [this](const QString& what, int held, int wanted) {
        return wanted >= held ||
               confirm(tr("Le tableau ( Fichier ) importé sera tronqué,\rcar le nombre de %1 est "
                          "insuffisant.\r\rFichier à importer: %2\r\rNombre de %1 du tableau: %3\r"
                          "Nombre de %1 demandé: %4\rNombre de %1 tronquées: %5\r\rPoursuivre  ?")
                           .arg(what, file_, QString::number(held), QString::number(wanted),
                                QString::number(held - wanted)));
    };
    const QSize area = usedArea(workbook_->sheets.at(sheets_->currentIndex()));
    // Columns and rows are asked about separately, and a refusal for the columns skips the
    // question for the rows.
    return fits(tr("colonnes"), area.width(), columns_.value(0)) &&
           fits(tr("lignes"), area.height(), rows_.value(0));
}

// The button handlers outlive this call, so they capture the controls and the table function by
// value.
void addTableExportPage(Form page, const QString& documentFile, std::function<TTableau()> table)
{
    const auto title = page.check("CBInclureTitre", tr("Inclure le titre"), true);
    page.group(tr("Copier vers un tableur")).button("BtnExporter", tr("Exporter"), [=] {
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
}

} // namespace quimbel
