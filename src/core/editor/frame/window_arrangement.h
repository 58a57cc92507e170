#pragma once

class QMdiArea;
class QMenu;

namespace quimbel {

class EditorFrame;

enum class Arrangement { Cascade, SideBySide, Stacked, Icons, Minimized };

void arrangeWindows(QMdiArea& area, Arrangement arrangement);

/// Ends the menu with the open documents, the active one ticked.
void appendWindowList(QMenu& menu, EditorFrame& frame);

} // namespace quimbel
