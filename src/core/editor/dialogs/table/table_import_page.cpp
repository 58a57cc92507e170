/*
 * Reads a CSV file or a workbook, proposes its size for the new table and later copies its
 * contents into the table's cells. An import goes through `importCsv` or `importWorkbook`, which
 * end in `succeed` or `fail`; choosing another sheet only runs `takeSheet` again. ImportCSV and
 * ImportXLS record which source is active and valid, and `sheet`, `importedSize`, `confirmSize`
 * and `fill` all decide from them, a valid sheet coming before CSV rows. The cells stay in
 * STImport or `workbook_` until `fill` is called, so the user can still change the table size in
 * between.
 */
#include "core/editor/dialogs/table/table_import_page.h"

#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/error.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/model/table/table.h"
#include "core/widgets/controls/status_label.h"

#include <QFileInfo>

namespace quimbel {

namespace {

/// Columns and rows, up to the last that holds something.
QSize usedArea(const Worksheet& sheet)
{
    QSize area(0, 0);
    for (const auto& [row, cells] : sheet.rows) {
        for (const auto& [column, cell] : cells) {
            // Positions count from 0, hence the + 1: a single filled cell at column 2, row 4 gives
            // an area of 3 by 5. Cells that exist but are empty do not enlarge it, and a sheet
            // without content gives 0 by 0.
            if (!cell.isEmpty())
                area = area.expandedTo({column + 1, row + 1});
        }
    }
    return area;
}

int alignHOf(SheetAlignH alignment)
{
    // Any alignment other than centre or right becomes left.
    if (alignment == SheetAlignH::centre)
        return alignCentre;
    return alignment == SheetAlignH::right ? alignRight : alignLeft;
}

TAlignV alignVOf(SheetAlignV alignment, TAlignV fallback)
{
    switch (alignment) {
    case SheetAlignV::top:
        return TAlignV::avHaut;
    case SheetAlignV::centre:
        return TAlignV::avCentre;
    case SheetAlignV::bottom:
        return TAlignV::avBas;
    default:
        return fallback;
    }
}

/// The cell's font and alignments, as the spreadsheet shows them.
void takeLooks(TCase& cell, const CellStyle& style)
{
    constexpr int heightPerPoint = 50;
    TPolice& font = cell.ZText.Police;
    font.Nom = style.fontName;
    // White text turns black; other colours are kept.
    font.Color = style.color == clWhite ? clBlack : style.color;
    // Point sizes may have a fraction, so the product is rounded: 10.5 points give 525.
    font.Haut = int(std::lround(style.fontSize * heightPerPoint));
    font.Style = style.fontStyle;
    cell.ZText.AlignH = alignHOf(style.alignH);
    // The cell's present alignment is the fallback, so it stays when the sheet names none of top,
    // centre or bottom.
    cell.AlignV = alignVOf(style.alignV, cell.AlignV);
}

bool truncationAccepted(const QString& head, const QString& file, const QString& held,
                        const QString& what, int heldCount, int wanted)
{
    // Nothing is asked when the table is large enough. With 12 columns in the file and 10 wanted,
    // the question shows 12, 10 and the 2 that would be cut off.
    if (wanted >= heldCount)
        return true;
    const QString question = head + file + "\r\r" + held + ": " + QString::number(heldCount) +
                             '\r' + tr("Nombre de %1 demandé").arg(what) + ": " +
                             QString::number(wanted) + '\r' +
                             tr("Nombre de %1 tronquées").arg(what) + ": " +
                             QString::number(heldCount - wanted) + tr("\r\rPoursuivre  ?");
    return confirm(question);
}

} // namespace

TableImportPage::TableImportPage(Form page, Control<TSaisieNombre> columns,
                                 Control<TSaisieNombre> rows)
    : columns_(columns), rows_(rows)
{
    // The handlers hold `this`, so the page object must stay at the same address for as long as
    // these controls can fire.
    const Form csv = page.group(tr("Fichier CSV"));
    csv.button("BtnCSV", tr("Importer un fichier CSV"), [this] { importCsv(); });
    const Form book = page.group(tr("Fichier XLS, XLSX, ODS && CSV"));
    book.button("BtnImporter", tr("Importer un fichier tableau"), [this] { importWorkbook(); });
    sheets_ = book.combo("CBoxF", tr("Feuille")).transient().onChange([this] { takeSheet(); });
    keepFormat_ =
        book.check("CBFormatImport", tr("Respecter le formatage des cases ( Police...)"), true);
    links_ = book.check("CBLien", tr("Avancé : Importer le lien XLS"), true);
    const Form found = page.group(tr("Résultat"));
    file_ = found.label().named("LabFichier");
    sheetCount_ = found.label().named("LabFeuille");
    columnCount_ = found.label().named("LabColonne");
    rowCount_ = found.label().named("LabLigne");
    result_ = found.label().named("LabResultat");
}

void TableImportPage::fail(const QString& reason)
{
    for (QLabel* label : {file_.get(), sheetCount_.get(), columnCount_.get(), rowCount_.get()})
        label->clear();
    sheets_->clear();
    result_->setText(reason);
    setTone(result_, Tone::error);
    // Clearing both records is what withdraws an earlier import: `workbook_` and STImport may
    // still hold old data, but `sheet` and `fill` look at the records first.
    ImportCSV = {};
    ImportXLS = {};
}

void TableImportPage::succeed()
{
    result_->setText(tr("Succès, importation valide"));
    setTone(result_, Tone::success);
}

void TableImportPage::importCsv()
{
    // Turning the workbook off first makes `sheet` return null, so a sheet read earlier no longer
    // takes precedence over the CSV rows. If the dialog is cancelled, `fail` drops the previous
    // import as well.
    ImportCSV.Actif = true;
    ImportXLS.Actif = false;
    TDlg160 dialog(sheets_->window());
    if (!dialog.run() || !dialog.ImportCSV.Valide)
        return fail(tr("ECHEC: Aucun fichier importé"));
    const CsvCells& cells = dialog.cells();
    if (cells.NbLigne == 0)
        return fail(tr("ECHEC: Aucune ligne"));
    ImportCSV = dialog.ImportCSV;
    // The line above replaced the whole record, including the flag set at the start, so it is set
    // again.
    ImportCSV.Actif = true;
    file_->setText(QFileInfo(ImportCSV.Fichier).fileName());
    sheetCount_->setText(tr("Nombre de feuille: ") + "1");
    columnCount_->setText(tr("Nombre de colonnes: ") + QString::number(cells.NbColonne));
    rowCount_->setText(tr("Nombre de ligne: ") + QString::number(cells.NbLigne));
    STImport = cells.rows;
    sheets_->clear();
    columns_.set(cells.NbColonne);
    rows_.set(cells.NbLigne);
    succeed();
}

void TableImportPage::importWorkbook()
{
    ImportCSV.Actif = false;
    ImportXLS = {.Actif = true};
    const auto path = chooseFileToOpen(sheets_, {.filter = readableWorkbooksFilter()});
    if (!path)
        return fail(tr("ECHEC: Aucun fichier importé"));
    std::optional<Workbook> read;
    try {
        read = readChosenWorkbook(sheets_, *path);
    } catch (const Error&) {
        // The page is reset before the exception leaves, so no half-made import remains behind the
        // error message.
        fail(tr("ECHEC: Aucun fichier importé"));
        throw; // Its message says what is wrong with the file.
    }
    if (!read)
        return fail(tr("ECHEC: Aucun fichier importé"));
    // Pointers returned by `sheet` point into this workbook and must not be kept across another
    // import, which replaces it.
    workbook_ = std::make_shared<const Workbook>(std::move(*read));
    ImportXLS = {.Actif = true, .Valide = true, .Fichier = *path};
    file_->setText(QFileInfo(*path).fileName());
    sheetCount_->setText(tr("Nombre de feuille: ") + QString::number(workbook_->sheets.size()));
    // Clearing and refilling the list changes the current index, which would run `takeSheet` on a
    // list still being built. The signals stay off until the function ends, so `takeSheet` is
    // called directly below.
    const QSignalBlocker quiet(sheets_.get());
    sheets_->clear();
    for (const Worksheet& sheet : workbook_->sheets)
        sheets_->addItem(sheet.name);
    sheets_->setCurrentIndex(0);
    takeSheet();
    succeed();
}

const Worksheet* TableImportPage::sheet() const
{
    // The index is -1 when the list is empty, and it must be tested before the conversion to an
    // unsigned size below.
    if (!ImportXLS.Actif || !ImportXLS.Valide || !workbook_ || sheets_->currentIndex() < 0)
        return nullptr;
    return &workbook_->sheets.at(std::size_t(sheets_->currentIndex()));
}

void TableImportPage::takeSheet()
{
    const Worksheet* chosen = sheet();
    if (!chosen)
        return;
    const QSize area = usedArea(*chosen);
    columnCount_->setText(tr("Nombre de colonnes: ") + QString::number(area.width()));
    rowCount_->setText(tr("Nombre de ligne: ") + QString::number(area.height()));
    sheetCount_->setText(tr("Nombre de feuille: ") + QString::number(workbook_->sheets.size()) +
                         "   " + tr("Feuille active") + ": " +
                         QString::number(sheets_->currentIndex() + 1));
    // An empty sheet measures 0 by 0, yet at least 1 by 1 is proposed. `importedSize` still
    // reports the true size, which is how `fault` and `confirmSize` recognise such a sheet.
    columns_.set(std::max(area.width(), 1));
    rows_.set(std::max(area.height(), 1));
}

QSize TableImportPage::importedSize() const
{
    if (const Worksheet* chosen = sheet())
        return usedArea(*chosen);
    if (ImportCSV.Actif && ImportCSV.Valide) {
        // CSV rows may differ in length, so the widest one gives the column count: rows of 3, 5
        // and 4 fields make 5 columns.
        int widest = 0;
        for (const QStringList& row : STImport)
            widest = std::max(widest, int(row.size()));
        return {widest, int(STImport.size())};
    }
    return {};
}

QString TableImportPage::fault() const
{
    // The size alone is not enough: with no import at all `importedSize` returns a default QSize,
    // which also counts as empty, and that case is no fault.
    if (sheet() && importedSize().isEmpty())
        return tr("Import") + ": " + tr("Une feuille vide ne peut pas être importée.");
    return {};
}

bool TableImportPage::confirmSize() const
{
    const QSize held = importedSize();
    if (sheet() && held.isEmpty()) {
        AfficherMessage(tr("Une feuille vide ne peut pas être importée."));
        return false;
    }
    // Without an import there is nothing to cut off, so the table is accepted as it is.
    if (!sheet() && !(ImportCSV.Actif && ImportCSV.Valide))
        return true;
    const bool csv = !sheet();
    const QString file = csv ? ImportCSV.Fichier : ImportXLS.Fichier;
    const QString kind = csv ? tr("( Fichier CSV )") : tr("( Fichier )");
    const QString toImport = csv ? tr("Fichier CSV à importer: ") : tr("Fichier à importer: ");
    const QString heldColumns =
        csv ? tr("Nombre de colonnes du tableau CSV") : tr("Nombre de colonnes du tableau");
    const QString heldRows =
        csv ? tr("Nombre de lignes du tableau CSV") : tr("Nombre de lignes du tableau");
    const auto head = [&](const QString& what) {
        return tr("Le tableau %1 importé sera tronqué,\rcar le nombre de %2 est insuffisant.\r\r")
                   .arg(kind, what) +
               toImport;
    };
    // Columns are asked about first; a refusal there ends the check and the question about rows is
    // not shown.
    return truncationAccepted(head(tr("colonnes")), file, heldColumns, tr("colonnes"), held.width(),
                              columns_.value(0)) &&
           truncationAccepted(head(tr("lignes")), file, heldRows, tr("lignes"), held.height(),
                              rows_.value(0));
}

void TableImportPage::fillFromSheet(TTableau& table, const Worksheet& chosen) const
{
    for (TCase& cell : table.ListCase) {
        // A cell with no counterpart in the sheet is left untouched, without looks or link.
        const SheetCell* source = chosen.cell(cell.Pos.X, cell.Pos.Y);
        if (!source)
            continue;
        // The pair \r\n must be replaced before the single \n, or it would become two \r and add
        // an empty line. Thus "a\r\nb" becomes "a\rb" and then the two lines "a" and "b".
        QString text = source->displayedText();
        // The document's format reserves these two.
        text.replace("\r\n", "\r").replace('\n', '\r').replace(u'¤', ' ').replace(u'·', '.');
        if (!text.isEmpty())
            cell.ZText.Line = text.split('\r');
        if (keepFormat_->isChecked())
            takeLooks(cell, source->style());
        // The link takes the place of the text just copied, while the font and alignments taken
        // above remain.
        if (links_->isChecked())
            cell.ZText.Line = QStringList{'#' + chosen.name + '#' + cell.TexteInfoPosition(2)};
    }
}

void TableImportPage::fill(TTableau& table) const
{
    if (const Worksheet* chosen = sheet())
        return fillFromSheet(table, *chosen);
    if (!ImportCSV.Actif || !ImportCSV.Valide)
        return;
    for (TCase& cell : table.ListCase) {
        // The row is tested first because the second test indexes it. Table cells beyond the last
        // row, or beyond the end of a short row, get nothing; for the others the text is added as
        // a further line, where `fillFromSheet` replaces the lines.
        if (cell.Pos.Y < STImport.size() && cell.Pos.X < STImport[cell.Pos.Y].size())
            cell.ZText.Line.push_back(
                QString(STImport[cell.Pos.Y][cell.Pos.X]).replace(u'¤', ' ').replace(u'·', '.'));
    }
}

} // namespace quimbel
