/*
 * Arranges the sub-windows of an MDI area and ends a menu with the list of open documents. That
 * list does not track windows as they open and close: it is rebuilt from the frame each time the
 * menu is about to show.
 */
#include "core/editor/frame/window_arrangement.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/editor_window.h"

#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace quimbel {

namespace {

void tileWindows(QMdiArea& area, Qt::Orientation direction)
{
    const QList<QMdiSubWindow*> windows = area.subWindowList();
    const QSize room = area.viewport()->size();
    const int count = int(windows.size());
    const bool sideBySide = direction == Qt::Horizontal;
    // Whole pixels only: three windows side by side in 1000 get 333 each, and the last pixel stays
    // free.
    const QSize share = sideBySide ? QSize(room.width() / count, room.height())
                                   : QSize(room.width(), room.height() / count);
    QPoint corner;
    for (QMdiSubWindow* window : windows) {
        // A maximized or minimized window must return to its normal state first, or the geometry
        // would not be its normal one.
        window->showNormal();
        window->setGeometry({corner, share});
        corner += sideBySide ? QPoint(share.width(), 0) : QPoint(0, share.height());
    }
}

void lineUpMinimizedWindows(QMdiArea& area)
{
    int left = 0;
    for (QMdiSubWindow* window : area.subWindowList()) {
        if (window->isMinimized()) {
            // Minimized windows line up from the left along the bottom edge, each starting where
            // the previous one ends. The others stay where they are.
            window->move(left, area.viewport()->height() - window->height());
            left += window->width();
        }
    }
}

} // namespace

void arrangeWindows(QMdiArea& area, Arrangement arrangement)
{
    switch (arrangement) {
    case Arrangement::Cascade:
        return area.cascadeSubWindows();
    case Arrangement::SideBySide:
        return tileWindows(area, Qt::Horizontal);
    case Arrangement::Stacked:
        return tileWindows(area, Qt::Vertical);
    case Arrangement::Icons:
        return lineUpMinimizedWindows(area);
    case Arrangement::Minimized:
        for (QMdiSubWindow* window : area.subWindowList())
            window->showMinimized();
    }
}

void appendWindowList(QMenu& menu, EditorFrame& frame)
{
    auto* items = new QActionGroup(&menu);
    menu.addSeparator();
    QObject::connect(&menu, &QMenu::aboutToShow, &menu, [&menu, &frame, items] {
        // Deleting an action also takes it out of the menu and the group. The separator is not in
        // the group, so it survives each rebuild.
        qDeleteAll(items->actions());
        for (EditorWindow* window : frame.windows()) {
            // A single ampersand would be read as a mnemonic: "R&D" would lose its sign and
            // underline the D.
            QAction* item = items->addAction(QString(window->fileName()).replace('&', "&&"));
            item->setCheckable(true);
            item->setChecked(window == frame.activeWindow());
            // The window is the context, so its item does nothing once the window is destroyed.
            QObject::connect(item, &QAction::triggered, window,
                             [&frame, window] { frame.activate(*window); });
            menu.addAction(item);
        }
    });
}

} // namespace quimbel
