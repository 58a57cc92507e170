#include "cabinet_editor/dialogs/cabinet_settings_commands.h"

#include "cabinet_editor/dialogs/options/options_dialog.h"
#include "cabinet_editor/dialogs/plate/plate_dialog.h"
#include "cabinet_editor/dialogs/preferences/preferences_dialog.h"
#include "core/editor/dialogs/drawing/line_style_dialog.h"

namespace quimbel::mokran {

void bindCabinetSettingsCommands(const Binder& bind, TMDI& frame)
{
    bind.always(Cmd::Options, [&frame] { editOptions(frame); });
    bind.dialog<TDlg120>(Cmd::CabinetPreferences);
    bind.dialog<TDlg126>(Cmd::MountingPlate);
    // The command is itself the default style: its dialog has no page to reach it again.
    bind.onDocument(Cmd::LineStyle, [](CabinetHost& host) { Btn_StyleTrait(host, false); });
}

} // namespace quimbel::mokran
