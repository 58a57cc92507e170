/*
 * Builds the modify tool from an ordered list of handlers and binds it to its command. Some
 * handlers are shared ones used as they are; the small functions here adapt others to the single
 * `pick` argument that the list expects, or add what only the cabinet needs, such as the symbol's
 * pop-up.
 */
#include "cabinet_editor/tools/modifying/modifying_commands.h"

#include "cabinet_editor/dialogs/modify_targets.h"
#include "cabinet_editor/dialogs/symbol/define_symbol_dialog.h"
#include "cabinet_editor/dialogs/symbol/symbol_dialog.h"
#include "cabinet_editor/tools/modifying/modify_handlers.h"
#include "cabinet_editor/tools/symbol_menu/cabinet_symbol_menu.h"
#include "cabinet_editor/window/cabinet_host.h"
#include "core/editor/tools/drawing/drawing_handlers.h"
#include "core/editor/tools/editing/editing_tools.h"
#include "core/editor/tools/image/image_handlers.h"
#include "core/editor/tools/table/table_tools.h"
#include "core/editor/tools/text/text_handlers.h"
#include "core/foundation/text/translate.h"

namespace quimbel::mokran {

namespace {

// Serves both the left click and the pop-up, which receives it as a callback, so both open the
// symbol in the same way.
void modifySymbolOf(CabinetHost& host, const SymbolHit& hit)
{
    ModifierSymbole(host, *hit, hit.field, hit.pin);
}

/// The left button opens the symbol's dialog, the right one its pop-up.
std::optional<Target> modifySymbol(const CabinetPick& pick)
{
    SymbolHit hit = pick.picker.ChercherSymbole(true);
    if (!hit)
        return {};
    // A second search looks for a pin. Its result is kept only when the pin belongs to the symbol
    // already found; otherwise a neighbour's pin would be passed on with the wrong symbol.
    if (const SymbolHit pin = pick.picker.ChercherBroche(true); pin.object == hit.object)
        hit.pin = pin.pin;
    const MouseHelp help{tr("Modifier le symbole"),
                         tr("Modifier le symbole, la broche ou copier les attributs")};
    return Target{Cursor::SYMBOLE, help, [pick, hit] {
                      if (pick.event.isRight())
                          MenuSymbole(pick.host, hit, modifySymbolOf);
                      else if (pick.event.isLeft())
                          modifySymbolOf(pick.host, hit);
                  }};
}

std::optional<Target> modifyCabinetText(const CabinetPick& pick)
{
    return modifyText(pick, {});
}

std::optional<Target> modifyTextOfTitleBlock(const CabinetPick& pick)
{
    return modifyTitleBlockText(pick, {});
}

// Hands the shared handler a way to define a symbol from the drawing. The lambda refers to the
// host itself and not to `pick`, which may be gone when it runs.
std::optional<Target> modifyPlainDrawing(const CabinetPick& pick)
{
    return modifyDrawing(pick, [&host = pick.host](const TDessinDsT& drawing) {
        defineCabinetSymbol(host, &drawing);
    });
}

// Symbols rank before captioned drawings here, while the delete tool tries them the other way
// round: on an arrow across a symbol, this tool opens the symbol and the delete tool takes the
// arrow.
void startModifyTool(CabinetHost& host)
{
    // The first object hit decides: symbols and texts before the rails, ducts and zones that
    // they lie on, the title block last.
    const std::vector<ClickOrder::Handler> handlers{
        modifySymbol,
        modifyCabinetText,
        modifyRail,
        modifyDuct,
        modifyReservedZone,
        modifyPlainDrawing,
        modifyCabinetCaptionedDrawing,
        modifyCurve,
        modifyTextZone,
        modifyImage,
        modifyNote,
        modifyTable,
        modifyTextOfTitleBlock,
        modifyTitleBlockDrawing,
        modifyTitleBlockImage,
    };
    host.setTool(std::make_unique<ModifyTool>(host, ClickOrder::inOrder(host, handlers)));
}

} // namespace

void bindModifyingCommands(const Binder& bind)
{
    bind.onDocument(Cmd::Modify, startModifyTool);
}

} // namespace quimbel::mokran
