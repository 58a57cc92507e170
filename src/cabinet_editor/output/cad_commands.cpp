/*
 * Ties menu commands to the batch and CAD exports. Two of them open the same modify-and-export
 * dialog, one without naming a page and the other straight on its drawing export page, while the
 * folio command runs the folio export with the cabinet's own option form.
 */
#include "cabinet_editor/output/cad_commands.h"

#include "cabinet_editor/output/batch/modify_export_dialog.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/output/cad/cad_export_run.h"
#include "core/editor/dialogs/output/cad/cad_option_form.h"

namespace quimbel::mokran {

namespace {

/// The page of the modify-and-export dialog that writes CAD files.
constexpr int drawingExportPage = 3;

} // namespace

void bindCadCommands(const Binder& bind, TMDI& frame)
{
    bind.onDocument(Cmd::ModifyAndExport,
                    [&frame](CabinetHost& host) { MenuModifierArmoire(host, frame); });
    bind.onDocument(Cmd::ExportCabinet, [&frame](CabinetHost& host) {
        MenuModifierArmoire(host, frame, drawingExportPage);
    });
    bind.onDocument(Cmd::ExportFolio,
                    [](CabinetHost& host) { MenuExporterDXFFolio(host, cabinetCadOptionForm()); });
}

} // namespace quimbel::mokran
