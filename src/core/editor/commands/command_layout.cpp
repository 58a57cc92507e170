/*
 * Fills a menu, bar or other widget from a tree of items, calling itself for each sub-menu;
 * commands reuse the table's shared actions, so enabling or checking one shows wherever it was
 * added.
 */
#include "core/editor/commands/command_layout.h"

#include "core/foundation/text/translate.h"

#include <QMenu>

namespace quimbel {

void addMenuItems(QWidget& holder, const std::vector<MenuItem>& items, const CommandTable& commands)
{
    for (const MenuItem& item : items) {
        if (item.tag) {
            holder.addAction(&commands.action(*item.tag));
        } else if (item.title) {
            auto* menu = new QMenu(tr(item.title), &holder);
            menu->setObjectName(item.title);
            addMenuItems(*menu, item.items, commands);
            holder.addAction(menu->menuAction());
        } else {
            holder.addAction(QString())->setSeparator(true);
        }
    }
}

} // namespace quimbel
