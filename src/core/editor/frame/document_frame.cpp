/*
 * Builds the parts that the frames of document editors have in common: the main menu, the view
 * controls on the bars, the start page and the caption of the undo command. The functions keep no
 * state; they work on the frame, its command table and bars that already exist. Bars and menus are
 * found by name, so these must be made first under the names used here.
 */
#include "core/editor/frame/document_frame.h"

#include "core/editor/files/recent_documents.h"
#include "core/editor/frame/editor_frame.h"
#include "core/editor/frame/frame_title.h"
#include "core/editor/frame/start_page.h"
#include "core/editor/frame/tool_bars.h"
#include "core/editor/frame/view_controls.h"
#include "core/editor/frame/window_arrangement.h"
#include "core/editor/window/editor_window.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace quimbel {

void addMainMenu(EditorFrame& frame, const std::vector<MenuItem>& menu, RecentDocuments& recent)
{
    addMenuItems(*frame.menuBar(), menu, frame.commands());
    // findChild() goes by object name and its result is used unchecked, so the menu description
    // must provide both "&Fichier" and "Fe&nêtre".
    recent.showIn(*frame.menuBar()->findChild<QMenu*>("&Fichier"));
    appendWindowList(*frame.menuBar()->findChild<QMenu*>("Fe&nêtre"), frame);
}

QAction* addViewControls(EditorFrame& frame, ToolBars& bars, const SnapTable& snaps)
{
    bars.bar("Ecran").addWidget(makeZoomList(frame));
    QAction* snapList = bars.bar("Accrochage").addWidget(makeSnapList(frame, snaps));
    bars.bar("Accrochage").addWidget(makeUnitButton(frame));
    return snapList;
}

QAction* replaceSnapList(EditorFrame& frame, ToolBars& bars, QAction* former,
                         const SnapTable& snaps)
{
    QToolBar& bar = bars.bar("Accrochage");
    // Inserting before the former list, and only then removing that one, keeps the place on the
    // bar.
    QAction* replacement = bar.insertWidget(former, makeSnapList(frame, snaps));
    bar.removeAction(former);
    // removeAction() only detaches the action; deleting it also deletes the list widget it holds.
    // The caller must drop its old pointer and keep the returned one.
    delete former;
    return replacement;
}

QWidget* makeStartPage(EditorFrame& frame, RecentDocuments& recent, FrameTitle& title,
                       std::function<void(const QString&)> openFile, CommandTag newDocument,
                       CommandTag open, StartPage::Look look)
{
    CommandTable& commands = frame.commands();
    auto* page = new StartPage(recent, commands.action(newDocument), commands.action(open), look);
    // The handler keeps references to recent, title and the commands, so these must last as long
    // as the page can be clicked.
    QObject::connect(page, &StartPage::backgroundClicked, &frame,
                     [&recent, &title, &commands, openFile = std::move(openFile),
                      newDocument](Qt::MouseButton button) {
                         // front() needs a recent file, so the title may invite only while the
                         // list has one.
                         if (button == Qt::LeftButton && title.invitesLatest())
                             openFile(recent.files().front());
                         else if (button == Qt::RightButton)
                             commands.trigger(newDocument);
                         // Runs for every button, and the title is shown again after the
                         // invitation ends so that it no longer carries it.
                         title.endInvitation();
                         title.show();
                     });
    return page;
}

void showUndoCaption(EditorFrame& frame, CommandTag undo)
{
    EditorWindow* window = frame.activeWindow();
    const QString caption =
        window ? window->history().undoCaption() : EditorFrame::tr("Annuler la dernière action");
    // In the text a single "&" would mark a shortcut key, so it is doubled; the tooltip takes the
    // caption as it is.
    frame.commands().action(undo).setText(QString(caption).replace('&', "&&"));
    frame.commands().action(undo).setToolTip(caption);
}

} // namespace quimbel
