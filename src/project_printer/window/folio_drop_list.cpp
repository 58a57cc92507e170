/*
 * A list widget that turns drags between lists into calls to two functions given by its owner.
 * Entering and moving ask the first whether the source's current line is acceptable, and moving
 * also records where the drop would go so that painting can draw a line there. Dropping clears
 * that mark, asks again, then passes source, line and target to the second function, which does
 * the real work. The items are never moved here.
 */
#include "project_printer/window/folio_drop_list.h"

#include <QDragEnterEvent>
#include <QPainter>

namespace quimbel::tessup {
namespace {

// Distinct from -1, which targetAt returns past the last line and which is a valid place to drop.
// The header gives mark_ this same value at the start, so the two must change together.
constexpr int noMark = -2;
constexpr int markWidth = 2;

} // namespace

FolioDropList::FolioDropList(const QString& name)
{
    setObjectName(name);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    // Qt's own indicator is off because paintEvent draws the mark.
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
    setMouseTracking(true);
}

void FolioDropList::setDrop(Accepts accepts, Drop drop)
{
    // Both are set together: dropEvent calls drop_ without testing it, relying on takes, which
    // tests accepts_ alone.
    accepts_ = std::move(accepts);
    drop_ = std::move(drop);
}

std::vector<int> FolioDropList::selectedLines() const
{
    std::vector<int> lines;
    for (int line = 0; line < count(); ++line) {
        if (item(line)->isSelected())
            lines.push_back(line);
    }
    return lines;
}

bool FolioDropList::takes(const QDropEvent& event) const
{
    // The cast gives null for a drag from another program or from a widget that is not a list, and
    // the drop is then refused. The line asked about is the source's current row, even when
    // several lines are selected.
    const auto* source = qobject_cast<const QListWidget*>(event.source());
    return source && accepts_ && accepts_(source, source->currentRow());
}

int FolioDropList::targetAt(QPoint at) const
{
    const QModelIndex index = indexAt(at);
    return index.isValid() ? index.row() : -1;
}

void FolioDropList::dragEnterEvent(QDragEnterEvent* event)
{
    if (!takes(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void FolioDropList::dragMoveEvent(QDragMoveEvent* event)
{
    if (!takes(*event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    const int mark = targetAt(event->position().toPoint());
    // Moves arrive continuously, so the list is repainted only when the mark changes line.
    if (mark != mark_) {
        mark_ = mark;
        viewport()->update();
    }
}

void FolioDropList::dragLeaveEvent(QDragLeaveEvent* event)
{
    mark_ = noMark;
    viewport()->update();
    QListWidget::dragLeaveEvent(event);
}

void FolioDropList::dropEvent(QDropEvent* event)
{
    // Cleared before the test, so that a refused drop does not leave the line drawn either.
    mark_ = noMark;
    viewport()->update();
    if (!takes(*event)) {
        event->ignore();
        return;
    }
    const auto* source = qobject_cast<const QListWidget*>(event->source());
    // The lists are refilled from the project: Qt must not move the items itself.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Last, once the event is settled, because the call may refill both lists.
    drop_(source, source->currentRow(), targetAt(event->position().toPoint()));
}

void FolioDropList::paintEvent(QPaintEvent* event)
{
    // The items are painted first, otherwise they would cover the mark.
    QListWidget::paintEvent(event);
    if (mark_ == noMark)
        return;
    QPainter painter(viewport());
    painter.setPen(QPen(palette().highlight().color(), markWidth));
    // With 5 lines, a mark of 2 is drawn at the top of row 2, and -1 at the bottom of row 4. In an
    // empty list it is drawn at y = 0.
    const int y = mark_ >= 0 ? visualItemRect(item(mark_)).top()
                             : (count() > 0 ? visualItemRect(item(count() - 1)).bottom() : 0);
    painter.drawLine(0, y, viewport()->width(), y);
}

} // namespace quimbel::tessup
