/*
 * Builds the right-button pop-up from the fixed entries, the suggestions for the current mode and
 * the caller's additions, then runs it at the pointer.
 */
#include "core/editor/commands/action_menu.h"

#include <QCursor>
#include <QMenu>

#include <algorithm>

namespace quimbel {

std::vector<MenuItem> ActionMenuTable::suggestedAfter(TMode mode) const
{
    for (const auto& [modes, commands] : suggestions) {
        // The first suggestion that names the mode wins; later ones are not merged in.
        if (std::ranges::count(modes, mode) > 0)
            return commands;
    }
    return {};
}

void MenuContextuelAction(QWidget& parent, const ActionMenuTable& table, TMode mode,
                          const CommandTable& commands, const std::function<void(QMenu&)>& addOwn,
                          bool underPointer)
{
    QMenu menu(&parent);
    addMenuItems(menu, table.always, commands);
    addMenuItems(menu, table.suggestedAfter(mode), commands);
    if (addOwn)
        addOwn(menu);

    const QPoint underFirstItem(50, 20);
    // Without underPointer, a pointer at (300, 200) opens the menu at (250, 180).
    menu.exec(QCursor::pos() - (underPointer ? QPoint() : underFirstItem));
}

} // namespace quimbel
