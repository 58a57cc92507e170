#include "cabinet_editor/output/cad_commands.h"

#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/dialogs/output/cad/cad_export_run.h"
#include "core/editor/dialogs/output/cad/cad_option_form.h"

namespace quimbel::mokran {

void bindCadCommands(const Binder& bind)
{
    bind.onDocument(Cmd::ExportFolio,
                    [](CabinetHost& host) { MenuExporterDXFFolio(host, cabinetCadOptionForm()); });
}

} // namespace quimbel::mokran
