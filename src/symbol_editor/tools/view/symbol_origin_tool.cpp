/*
 * Places the origin that the tool's mode names, and words the help to match. The table mode stands
 * apart, with the action menu on its right button, while the two other modes share their code and
 * swap their effect with the button.
 */
#include "symbol_editor/tools/view/symbol_origin_tool.h"

#include "core/foundation/text/translate.h"
#include "symbol_editor/commands/symbol_commands.h"
#include "symbol_editor/commands/symbol_modes.h"
#include "symbol_editor/window/symbol_window.h"

namespace quimbel::plenor {

SymbolOriginTool::SymbolOriginTool(TChild& window, TMode mode) : HostedTool(window, mode) {}

MouseHelp SymbolOriginTool::help() const
{
    QString left = tr("Placer l'origine: Tableau Ref. croisée");
    if (mode() == mChangerOrigineR)
        left = tr("Placer l'origine: Repère");
    else if (mode() == mChangerOrigineS)
        left = tr("Placer l'origine: Symbole");
    return {.left = left, .escape = tr("Fin")};
}

void SymbolOriginTool::press(const PointerEvent& event)
{
    const bool left = event.isLeft();
    if (mode() == mChangerOrigineT) {
        if (left)
            placeTableOrigin(host(), event.snapped);
        else if (event.isRight())
            host().AfficherMenuAction();
        return;
    }
    // True when mode and button agree: in mChangerOrigineR the left button gives true == true, the
    // reference; in mChangerOrigineS it gives false == true, the symbol. A button other than the
    // left reverses both.
    const bool reference = (mode() == mChangerOrigineR) == left;
    if (reference)
        host().ChangerOrigine(event.snapped);
    else
        placeSymbolOrigin(host(), event.snapped);
}

} // namespace quimbel::plenor
