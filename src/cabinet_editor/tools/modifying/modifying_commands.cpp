#include "cabinet_editor/tools/modifying/modifying_commands.h"

#include "cabinet_editor/tools/symbol_menu/cabinet_symbol_menu.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/image/image_handlers.h"
#include "core/editor/tools/text/text_handlers.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

using ClickOrder = Handlers<CabinetHost, FolioPicker, Target>;
using CabinetPick = ClickOrder::HostPick;

std::optional<Target> modifySymbol(const CabinetPick& pick)
{
    if (pick.isPress() && !pick.event.isRight())
        return {};
    SymbolHit hit = pick.picker.ChercherSymbole(true);
    if (!hit)
        return {};
    if (const SymbolHit pin = pick.picker.ChercherBroche(true); pin.object == hit.object)
        hit.pin = pin.pin;
    const MouseHelp help{.right = tr("Modifier le symbole, la broche ou copier les attributs")};
    return Target{Cursor::SYMBOLE, help, [pick, hit] { MenuSymbole(pick.host, hit, {}); }};
}

void startModifyTool(CabinetHost& host)
{
    const std::vector<ClickOrder::Handler> handlers{
        modifySymbol, modifyCaptionedDrawing,  modifyTextZone,        modifyImage,
        modifyNote,   modifyTitleBlockDrawing, modifyTitleBlockImage,
    };
    host.setTool(std::make_unique<ModifyTool>(host, ClickOrder::inOrder(host, handlers)));
}

} // namespace

void bindModifyingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Modify, startModifyTool);
}

} // namespace quimbel::mokran
