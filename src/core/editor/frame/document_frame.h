#pragma once

#include "core/editor/commands/command_layout.h"
#include "core/editor/frame/start_page.h"

#include <functional>

class QAction;
class QWidget;

namespace quimbel {

class EditorFrame;
class FrameTitle;
class RecentDocuments;
class ToolBars;
struct SnapTable;

// The parts that every document editor's frame builds alike.

/// The menu bar, with the recent files at the foot of "&Fichier" and the open windows at the
/// foot of "Fe&nêtre".
void addMainMenu(EditorFrame& frame, const std::vector<MenuItem>& menu, RecentDocuments& recent);

/// The zoom list on "Ecran", the snap list and the unit button on "Accrochage". Gives the snap
/// list, for `replaceSnapList`.
QAction* addViewControls(EditorFrame& frame, ToolBars& bars, const SnapTable& snaps);
/// Gives the new list, in the place of `former`.
QAction* replaceSnapList(EditorFrame& frame, ToolBars& bars, QAction* former,
                         const SnapTable& snaps);

/// The page for the frame's start. A left click on its background opens the latest file while
/// the title invites to (with `openFile`), a right click makes a new document; either ends the
/// invitation.
QWidget* makeStartPage(EditorFrame& frame, RecentDocuments& recent, FrameTitle& title,
                       std::function<void(const QString&)> openFile, CommandTag newDocument,
                       CommandTag open, StartPage::Look look = StartPage::Look::light);

/// "Undo" names what the active window would undo.
void showUndoCaption(EditorFrame& frame, CommandTag undo);

} // namespace quimbel
