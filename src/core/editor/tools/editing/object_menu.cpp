/*
 * Runs a pop-up menu placed up and left of the pointer: a pointer at (300, 200) asks for the
 * corner (250, 180).
 */
#include "core/editor/tools/editing/object_menu.h"

#include <QCursor>
#include <QMenu>

namespace quimbel {

QAction* execObjectMenu(QMenu& menu)
{
    constexpr QPoint pointerInMenu(50, 20);
    return menu.exec(QCursor::pos() - pointerInMenu);
}

} // namespace quimbel
