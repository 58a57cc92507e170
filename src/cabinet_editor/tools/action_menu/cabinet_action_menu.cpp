/*
 * Adds the items that depend on the symbol under the pointer to the right-button pop-up, and
 * leaves the tools and suggestions to core. A master gets a list of its slaves; the twin list is
 * requested for every symbol found, as addTerminalTwinItems itself turns away those that are no
 * terminals.
 */
#include "cabinet_editor/tools/action_menu/cabinet_action_menu.h"

#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/tools/action_menu/cabinet_action_table.h"
#include "cabinet_editor/tools/action_menu/terminal_twins.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "core/editor/picking/folio_picker.h"
#include "core/editor/tools/symbol/link_menu.h"
#include "core/foundation/text/translate.h"

#include <QMenu>

namespace quimbel::mokran {

void MenuContextuelAction(TMDI& frame)
{
    // Needs an active cabinet window: the pointer is dereferenced at once.
    TChild& window = *frame.activeChild();
    const auto addOwn = [&window](QMenu& menu) {
        const FolioPicker picker(window, window.view().pointer());
        const auto symbol = picker.ChercherSymbole(true);
        if (!symbol)
            return;
        if (symbol->IsMaitre())
            addSlaveItems(*menu.addMenu(tr("Liste des esclaves")), window, *symbol);
        addTerminalTwinItems(menu, window, *symbol);
    };
    // The qualifier selects core's function, not this one of the same name.
    quimbel::MenuContextuelAction(frame, cabinetActionTable(), window.suggestionMode(),
                                  frame.commands(), addOwn, window.options().Souris.Relacher);
}

} // namespace quimbel::mokran
