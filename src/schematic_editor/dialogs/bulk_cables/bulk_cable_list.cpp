/*
 * Builds the list page and keeps its text in step with the grid. fillList is the centre: it turns
 * the grid's rows into the entries of LEnr, and these into listLines_, which the page shows.
 * Copying and the TXT and RTF files use listLines_, while the workbook is made from LEnr, so both
 * must come from the same fill.
 */
#include "core/editor/bulk_edit/bulk_list_text.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/formats/workbook/workbook.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/settings/folder_options.h"
#include "core/foundation/text/date_text.h"
#include "core/model/document/folio_text.h"
#include "core/model/table/exchange/sheet_cells.h"
#include "schematic_editor/dialogs/bulk_cables/bulk_cable_dialog.h"
#include "schematic_editor/dialogs/bulk_cables/cable_grid_columns.h"

#include <QTextEdit>

// The page "Liste" of the bulk cable editor: the cables of the grid grouped by their designator
// or a field, as the grid has them.

namespace quimbel::zarvel {

namespace {

constexpr int groupByDesignator = 0;

// The index counts the lines of listHead from zero: name, title, empty line, then the file at 3. A
// line added above it there must move this number too.
bool isCableListHeading(int index)
{
    constexpr int fileLine = 3;
    return index == fileLine;
}

} // namespace

void TDlg178::addListPage()
{
    const Form page = addPage(tr("Liste"), "view-list-details");
    const Form settings = page.row();
    const Form group = settings.group(tr("Regrouper par"));
    QStringList groupings = {tr("Repère")};
    const QStringList names = fieldNames();
    // The entries must keep this order, because fillList takes the index as the field number: 0 is
    // the designator, 1 the first field. Names count from zero, so field 1 takes name 0, and value
    // gives an empty text where a name is lacking.
    for (int field = 1; field <= TDefCable::fieldCount; ++field)
        groupings << tr("Champ %1: ").arg(field) + names.value(field - 1);
    groupBy_ = group.combo("CBoRp", {}, groupings);
    tabs_ = group.check("CB1", tr("Utiliser des tabulations"));
    letterBreaks_ = group.check("CB2", tr("Séparer les changement de lettres"));
    settings.stretch();
    // Each of these three controls changes how the lines are built, so a change to one refills the
    // list at once.
    for (QWidget* control : std::initializer_list<QWidget*>{groupBy_, tabs_, letterBreaks_})
        onAnyChange(control, [this] { fillList(); });

    list_ = page.add(new QTextEdit, "RE");
    list_->setReadOnly(true);
    const Form buttons = page.row();
    buttons.button("BitBtn4", tr("&Copier tout"), [this] { copyListLines(listLines_); });
    buttons.button("BitBtn7", tr("&Copier la sélection"), [this] { list_->copy(); });
    buttons.stretch();
    const Form saving = page.row();
    // This button and the next differ only in the flag before the last: false writes plain text,
    // true RTF.
    saving.button("BitBtn5", tr("&Sauver ( format TXT )"), [this] {
        saveListText(this, {listLines_, isCableListHeading}, host().document().FileName, false,
                     opensList_->isChecked());
    });
    saving.button("BitBtn6", tr("&Sauver ( format RTF )"), [this] {
        saveListText(this, {listLines_, isCableListHeading}, host().document().FileName, true,
                     opensList_->isChecked());
    });
    saving.button("BitBtn8", tr("&Sauver ( format XLS )"), [this] { saveListAsWorkbook(); });
    saving.stretch();
    const Form options = page.row();
    opensList_ = options.check("CBOpen2", tr("Ouvrir le fichier généré"));
    listAsText_ = options.check("CBFTexte", tr("Formater les cellules ( Texte )"));
    options.stretch();
}

QStringList TDlg178::listHead() const
{
    const TSchema& schema = host().document();
    return {tr("Zarvel"),
            tr("Liste des câbles ( définition )") + "  " +
                TexteDateCreation(OptionDossier.FormatDate),
            QString(),
            tr("Fichier:") + " " + schema.FileName,
            tr("Folio: ") + TexteSetFolio(schema, SetFolio, FolioSetText::List),
            QString()};
}

void TDlg178::fillList()
{
    // LEnr outlives the call, so the entries of the last fill are released before the rows are
    // added again.
    LEnr.FreeObjetPointe();
    // Index 2, for example, groups by cableColumn::field(2). With index 0 the designator serves as
    // both the text and the key of an entry.
    const int group = groupBy_->currentIndex();
    const int keyColumn =
        group == groupByDesignator ? cableColumn::editedDesignator : cableColumn::field(group);
    for (int row = 0; row < grid_->rowCount(); ++row)
        LEnr.AddNewSimple(grid_->text(row, cableColumn::editedDesignator),
                          grid_->text(row, keyColumn));
    listLines_ = listHead() + groupLines(LEnr, tabs_->isChecked(), letterBreaks_->isChecked());
    showListText(*list_, {listLines_, isCableListHeading});
}

// Exports the entries as the last fillList left them, without the lines of listHead. If no path
// comes back, nothing is opened.
void TDlg178::saveListAsWorkbook()
{
    QStringList lines;
    LEnr.ExportCSV(lines);
    Workbook workbook;
    ExporterListeCSVDansFeuille(workbook, lines, listAsText_->isChecked());
    const auto path = saveWorkbookAsFile(
        this, workbook, fileNameOf(SansExtension(host().document().FileName)), InitialDirExportXLS);
    if (path && opensList_->isChecked())
        OuvrirFichier(*path);
}

} // namespace quimbel::zarvel
