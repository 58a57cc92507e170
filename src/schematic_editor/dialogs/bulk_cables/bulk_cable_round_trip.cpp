/*
 * Lets the user edit the cable grid in a spreadsheet: one button exports the grid, a second
 * imports the file into that same grid. Both directions take their columns from roundTripLayout
 * and their file, folder and option controls from roundTripFiles, so the two steps share the file
 * label and the option box. A successful import closes the journal report and refills the list; a
 * failed one leaves both alone.
 */
#include "core/editor/bulk_edit/round_trip_files.h"
#include "core/foundation/desktop/launch.h"
#include "core/foundation/files/file_checks.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "schematic_editor/dialogs/bulk_cables/bulk_cable_dialog.h"
#include "schematic_editor/dialogs/bulk_cables/cable_grid_columns.h"

// The page "Avancé" of the bulk cable editor: the round trip of its grid through a spreadsheet.

namespace quimbel::zarvel {

namespace {

// With fieldsOnly the edited columns are 2 for the designator and 4, 6, 8, 10, 12, 14 for the six
// fields. Without it, 16 to 22 follow: the notation, then class and code of three products. The
// "Vi." columns between them are in neither layout.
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
    // The label's text is itself the path, so it must hold nothing but the file name.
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

// Holds pointers to controls that addAdvancedPage creates, so the page must be built before the
// first call.
RoundTripFiles TDlg178::roundTripFiles()
{
    return {.dialog = this,
            .document = host().document().FileName,
            .file = roundTripFile_,
            .opens = opensRoundTrip_,
            .folder = &InitialDirExportXLS};
}

void TDlg178::exportForRoundTrip()
{
    exportRoundTripFile(roundTripFiles(),
                        exportForEditing(*grid_, roundTripLayout(fieldsOnly_->isChecked()),
                                         listAsText_->isChecked()));
}

// The layout follows the option box as it stands at this click, whatever it was at the export.
void TDlg178::importRoundTrip()
{
    const RoundTripWording wording{.operation = tr("Editer tous les câbles ( définition )"),
                                   .heading = tr("Avancé") + " / " + advancedTitle,
                                   .option = fieldsOnly_->text(),
                                   .optionOn = fieldsOnly_->isChecked()};
    if (!importRoundTripFile(roundTripFiles(), *grid_, roundTripLayout(fieldsOnly_->isChecked()),
                             wording))
        return;
    // Reached after a successful import; the list is refilled last, from the changed cables.
    JournalBilan();
    journal().TerminerFin(showJournal_->isChecked());
    fillList();
}

} // namespace quimbel::zarvel
