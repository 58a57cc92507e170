#include "cabinet_editor/tools/rail_duct/rail_duct_commands.h"

#include "cabinet_editor/dialogs/rail_duct/rail_duct_dialog.h"
#include "cabinet_editor/tools/rail_duct/rail_duct_tool.h"

namespace quimbel::mokran {

namespace {

/// Opens the dialog on a new one of the kind; OK starts placing what it describes.
template <typename Object>
void definePlaceThen(CabinetHost& host)
{
    host.selectTool(TMode::mNul);
    RailDuctDialog<Object> dialog(host, Object(host.activeFolio()), TDlgActionMode::aPlacer);
    if (!dialog.run())
        return;
    host.setTool(std::make_unique<RailDuctTool<Object>>(host, dialog.result()));
}

} // namespace

void bindRailDuctCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Rail, definePlaceThen<TRail>);
    bind.onDocument(Cmd::Duct, definePlaceThen<TGoulotte>);
}

} // namespace quimbel::mokran
