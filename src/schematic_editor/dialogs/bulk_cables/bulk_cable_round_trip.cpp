#include "core/editor/bulk_edit/bulk_round_trip.h"
#include "core/editor/workbooks/format_choice.h"
#include "core/editor/workbooks/grid_export.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/widgets/dialog/file_chooser.h"
#include "schematic_editor/dialogs/bulk_cables/bulk_cable_dialog.h"
#include "schematic_editor/dialogs/bulk_cables/cable_grid_columns.h"

#include <QFileInfo>

// The page "Avancé" of the bulk cable editor: the round trip of its grid through a spreadsheet.

namespace quimbel::zarvel {

namespace {

RoundTripLayout roundTripLayout(bool fieldsOnly)
{
    RoundTripLayout layout{.keyColumns = {cableColumn::designator, cableColumn::position},
                           .editedColumns = {cableColumn::editedDesignator}};
    for (int field = 1; field <= TDefCable::fieldCount; ++field)
        layout.editedColumns.push_back(cableColumn::field(field));
    if (fieldsOnly)
        return layout;
    for (int column = cableColumn::notation; column < cableColumn::count; ++column)
        layout.editedColumns.push_back(column);
    return layout;
}

const QString advancedTitle = QObject::tr("Modifier les 6 champs par Export / Import XLS");

} // namespace

void TDlg178::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"), "configure");
    const Form group = page.group(advancedTitle);
    const Form option = group.row();
    option.label(tr("Option"), Tone::muted).named("Label5");
    fieldsOnly_ = option.check("CBOptXls", tr("Exporter / Importer uniquement les 6 champs"));
    option.stretch();
    const Form first = group.row();
    first.button(
        "BitBtn9", tr("1 - Exporter le fichier XLS"), [this] { exportForRoundTrip(); },
        "document-export");
    opensRoundTrip_ = first.check("CBXlsOpen", tr("Ouvrir ensuite le fichier généré"));
    first.stretch();
    const Form file = group.row();
    roundTripFile_ = file.label().named("LabXLS");
    file.stretch();
    file.button("BitBtn12", tr("Ouvrir"), [this] {
        if (VerifierFichierExiste(roundTripFile_->text()))
            OuvrirFichier(roundTripFile_->text());
    });
    group
        .note(tr("Saisir les nouvelles valeurs dans les colonnes « Nouveau », sans changer "
                 "l'ordre des lignes."))
        .named("Label21");
    const Form second = group.row();
    second.button(
        "BitBtn10", tr("2 - Importer et modifier les champs"), [this] { importRoundTrip(); },
        "document-import");
    second.stretch();
    const Form journalRow = page.row();
    showJournal_ = journalRow.check("CBJournal", tr("Afficher le Journal"), true);
    journalRow.button(
        "BitBtn11", tr("Journal"), [] { journal().Afficher(); }, "document-preview");
    journalRow.stretch();
    page.stretch();
}

void TDlg178::exportForRoundTrip()
{
    Workbook workbook;
    workbook.sheets.push_back(exportForEditing(*grid_, roundTripLayout(fieldsOnly_->isChecked()),
                                               listAsText_->isChecked()));
    const auto path = chooseFileToSave(
        this, {.title = tr("1 - Exporter le fichier XLS"),
               .filter = tr("Classeur Excel|*.xlsx|Classeur OpenDocument|*.ods|"
                            "Classeur Excel 97-2003|*.xls"),
               .folder = InitialDirExportXLS,
               .fileName = fileNameOf(SansExtension(host().document().FileName)) + ".xlsx",
               .defaultSuffix = "xlsx"});
    if (!path)
        return;
    writeWorkbook(std::move(workbook), *path);
    InitialDirExportXLS = folderOf(*path);
    roundTripFile_->setText(*path);
    if (opensRoundTrip_->isChecked())
        OuvrirFichier(roundTripFile_->text());
}

void TDlg178::importRoundTrip()
{
    const QString known = roundTripFile_->text();
    const auto path =
        chooseFileToOpen(this, {.filter = readableWorkbooksFilter(),
                                .fileName = QFileInfo::exists(known) ? known : QString()});
    if (!path)
        return;
    const auto workbook = readChosenWorkbook(this, *path);
    if (!workbook || workbook->sheets.empty())
        return;
    const RoundTripWording wording{.document = host().document().FileName,
                                   .file = *path,
                                   .operation = tr("Editer tous les câbles ( définition )"),
                                   .heading = tr("Avancé") + " / " + advancedTitle,
                                   .option = fieldsOnly_->text(),
                                   .optionOn = fieldsOnly_->isChecked()};
    if (!importEdited(*grid_, workbook->sheets.front(), roundTripLayout(fieldsOnly_->isChecked()),
                      wording))
        return;
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
    fillList();
}

} // namespace quimbel::zarvel
