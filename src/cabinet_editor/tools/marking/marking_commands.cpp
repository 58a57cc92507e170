#include "cabinet_editor/tools/marking/marking_commands.h"

#include "cabinet_editor/tools/marking/cabinet_information.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/marks/highlights.h"

namespace quimbel::mokran {

void bindMarkingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::CabinetInformation, Btn_Info);
    bind.onDocument(Cmd::ClearHighlights, [](CabinetHost& host) { MenuEffacerSurbrillance(host); });
}

} // namespace quimbel::mokran
