#include "symbol_editor/dialogs/data/data_commands.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "symbol_editor/dialogs/data/fields_dialog.h"
#include "symbol_editor/dialogs/data/gates_dialog.h"
#include "symbol_editor/dialogs/data/pin_list_dialog.h"
#include "symbol_editor/dialogs/data/simulation_dialog.h"

namespace quimbel::plenor {

namespace {

/// The schematic editor simulates with its own program: the user is told first.
void editSimulationParameters(TChild& window)
{
    if (confirm(tr("Sorvig est un simulateur utilisé par le logiciel Lurvex.\r"
                   "Zarvel utilise sa version PELGOR pour la simulation.\r\r"
                   "Le dialogue \"Paramètres Sorvig\" est donc inutile pour Pelgor.\r\r"
                   "Poursuivre  ?"),
                MessageKind::Warning))
        TDlg13(window).run();
}

} // namespace

void bindDataCommands(const Binder& bind)
{
    bind.onWindow(Cmd::Fields, [](TChild& window) { TDlg02(window).run(); });
    bind.onWindow(Cmd::EditPins, [](TChild& window) { EditerBroches(window); });
    bind.onWindow(Cmd::Gates, [](TChild& window) { DefinirPortes(window); });
    bind.onWindow(Cmd::SorvigParameters, editSimulationParameters);
}

} // namespace quimbel::plenor
