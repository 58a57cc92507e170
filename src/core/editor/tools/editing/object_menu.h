#pragma once

class QAction;
class QMenu;

namespace quimbel {

/// Opens the pop-up of an object with the pointer on its first item; null when it is dismissed.
QAction* execObjectMenu(QMenu& menu);

} // namespace quimbel
