/*
 * Connects the printing and export commands to their dialogs and functions. Printing and the
 * dialog that modifies and exports follow the same path: refresh the field texts in the document,
 * run the dialog with callbacks into the options and the text editor, then redraw the host. Two
 * commands share `MenuModifierSchema` and differ only in the page it opens on.
 */
#include "schematic_editor/output/output_commands.h"

#include "core/editor/dialogs/folio/background/cad_background_dialog.h"
#include "core/editor/dialogs/output/cad/cad_export_run.h"
#include "core/editor/dialogs/output/metafile_painting.h"
#include "core/editor/dialogs/output/print/print_dialog.h"
#include "core/editor/dialogs/text_list/text_list_dialog.h"
#include "core/editor/online/mail_dialog.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/journal/journal.h"
#include "core/model/document/field_text.h"
#include "core/model/terminal_strip/report/strip_report.h"
#include "core/render/wiring/wire_painter.h"
#include "schematic_editor/dialogs/options/options_dialog.h"
#include "schematic_editor/output/batch/modify_export_dialog.h"
#include "schematic_editor/tools/drawing/connected_equipment_page.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {
namespace {

/// Of the dialog that modifies and exports the schematic.
constexpr int drawingExportPage = 5;

// Passed to `editOptions`, so it counts pages of the options dialog, not of the one above.
constexpr int exportOptionsPage = 13;

// The callback keeps a reference to `host` and must not outlive it. The equipment page is built on
// each call, not when the callback is made.
Callback textEditing(SchematicHost& host)
{
    return [&host] { MenuEditerTexte(host, connectedEquipmentPage(host)); };
}

void Btn_Imprimer(SchematicHost& host)
{
    const auto completeSettings = [&options = host.options()](PaintSettings& settings,
                                                              bool wiresDiffer) {
        // The junction factor for printing applies in any case; the wire and cable types are
        // replaced only if printing is to differ from the screen.
        settings.JonctionCoef = options.Jonction.Impression.factor();
        if (wiresDiffer) {
            settings.printedWires = printedTypes(options.Fil.CaracEcran, options.Fil.CaracImp);
            settings.printedCables = printedTypes(options.Cable.CaracEcran, options.Cable.CaracImp);
        }
    };

    // Fields show the date and the pages as they are now: the change takes no undo step.
    ActualiserTexteChamp(host.documentWithoutUndo());
    TDlg114(host, {.completeSettings = completeSettings,
                   .openOptions = [&host](int page) { editOptions(host, page); },
                   .editTexts = textEditing(host),
                   .sendByMail = sendFilesByMail})
        .exec();
    // Runs however the dialog ended, because the field texts were refreshed before it opened.
    host.Rafraichir();
}

void MenuModifierSchema(SchematicHost& host, int ActivePageIndex)
{
    // Fields show the date and the pages as they are now: the change takes no undo step.
    ActualiserTexteChamp(host.documentWithoutUndo());
    TDlg122 dialog(
        host, [&host] { editOptions(host, exportOptionsPage); }, textEditing(host),
        ActivePageIndex);
    // Both tests are needed: the dialog can end with OK without having changed the document, and
    // then there is nothing to mark as modified.
    if (dialog.run() && dialog.FichierSale()) {
        // The time counter is outside undo, so its reset alone makes no step.
        host.history().setModified(true);
        // The cast to a reference throws if the host is not a `FolioWindow`, so this command
        // relies on being run from such a window.
        dynamic_cast<FolioWindow&>(host).Btn_ZoomSchemaEntier();
        if (dialog.showsJournal())
            journal().Afficher();
    }
    host.Rafraichir();
}

} // namespace

void bindOutputCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Print, Btn_Imprimer);
    // Page 0 makes the dialog select no page itself, whereas `ExportSchematic` below goes straight
    // to the drawing export.
    bind.onDocument(Cmd::ModifyAndExport, [](SchematicHost& host) { MenuModifierSchema(host, 0); });
    bind.onDocument(Cmd::TerminalStripReport, [](SchematicHost& host) {
        GenererRapportGenerationBornierTous(host.document());
    });
    bind.onDocument(Cmd::ExportSchematic,
                    [](SchematicHost& host) { MenuModifierSchema(host, drawingExportPage); });
    bind.onDocument(Cmd::ExportFolio, [](SchematicHost& host) { MenuExporterDXFFolio(host); });
    bind.onDocument(Cmd::CopyFolio, MenuCopierToutFolio);
    bind.dialog<TDlg166Dxf>(Cmd::BackgroundDrawing);
}

} // namespace quimbel::zarvel
