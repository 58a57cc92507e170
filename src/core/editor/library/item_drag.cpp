/*
 * Carries an item from a source widget to a folio window and places it there with the window's own
 * tools. dragItem wraps the item in an ItemMimeData; a DropTarget filters the events of the
 * window's viewport, starts the tool when the drag enters, and replays the drag as mouse moves and
 * the drop as a click. `dragged_` links these steps: unless it is zvNone, a tool runs for this
 * drag and the drag is accepted.
 */
#include "core/editor/library/item_drag.h"

#include "core/editor/window/folio_window.h"
#include "core/widgets/application/failure.h"

#include <QDrag>
#include <QDragEnterEvent>

namespace quimbel {

namespace {

class DropTarget : public QObject {
public:
    DropTarget(FolioWindow& window, DropToolStarter startTool)
        : QObject(&window), window_(window), startTool_(std::move(startTool))
    {
        surface().setAcceptDrops(true);
        surface().installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::DragEnter:
            // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent. The fall through
            // lets follow() accept the entry too, without which Qt would send no moves.
            enter(static_cast<QDropEvent&>(*event));
            [[fallthrough]];
        case QEvent::DragMove:
            follow(static_cast<QDropEvent&>(*event));
            return true;
        case QEvent::Drop:
            drop(static_cast<QDropEvent&>(*event));
            return true;
        case QEvent::DragLeave:
            DragDropNonAcheve();
            return true;
        default:
            return false;
        }
    }

private:
    QWidget& surface() const { return *window_.view().viewport(); }

    void enter(const QDropEvent& event)
    {
        dragged_ = TObjetZV::zvNone;
        // The cast fails for drags that do not carry an ItemMimeData, such as files from a file
        // manager; the window's tool is then left alone.
        const auto* data = dynamic_cast<const ItemMimeData*>(event.mimeData());
        if (!data || (data->item.onlyFor && data->item.onlyFor != &window_.document()))
            return;
        try {
            // Cleared first, so that any other mode afterwards proves that the starter chose a
            // tool. If it throws or chooses none, `dragged_` stays zvNone and follow() refuses the
            // drag.
            window_.selectTool(TMode::mNul);
            startTool_(data->item);
            if (window_.tool().mode() != TMode::mNul)
                dragged_ = data->item.Objet;
        } catch (const Error& unreadable) {
            // No box can be shown while the drag holds the mouse.
            window_.AfficherMessageStatut(unreadable.message().replace('\r', ' '));
        }
    }

    void follow(QDropEvent& event)
    {
        event.setAccepted(dragged_ != TObjetZV::zvNone);
        if (event.isAccepted())
            send(QEvent::MouseMove, event.position(), Qt::NoButton);
    }

    void drop(QDropEvent& event)
    {
        follow(event);
        if (!event.isAccepted())
            return;
        // Later, for the same reason: placing may have a warning to show.
        const bool isSymbol = std::exchange(dragged_, TObjetZV::zvNone) == TObjetZV::zvSymbole;
        // Runs from the event loop once the drop event is gone, hence the copied position.
        // `dragged_` is already reset, so a late DragLeave cannot take the tool away before the
        // click.
        const auto place = [this, isSymbol, pixel = event.position()] {
            send(QEvent::MouseButtonPress, pixel, Qt::LeftButton);
            send(QEvent::MouseButtonRelease, pixel, Qt::LeftButton);
            window_.selectTool(isSymbol ? TMode::mDeplacer : TMode::mNul);
            // Whatever the drop did, the drag is over: the ghost may not stay on the pointer.
            if (window_.tool().mode() != TMode::mDeplacer)
                window_.selectTool(TMode::mNul);
            window_.setFocus();
        };
        QMetaObject::invokeMethod(this, guarded(place), Qt::QueuedConnection);
    }

    void DragDropNonAcheve()
    {
        // A refused drag started no tool, so there is none to put away.
        if (std::exchange(dragged_, TObjetZV::zvNone) != TObjetZV::zvNone)
            window_.selectTool(TMode::mNul);
    }

    void send(QEvent::Type type, QPointF pixel, Qt::MouseButton button) const
    {
        // As in real mouse events, the button counts as held during its press but no longer at its
        // release.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
        QMouseEvent event(type, pixel, surface().mapToGlobal(pixel), button, held, {});
        window_.view().replay(event);
    }

    FolioWindow& window_;
    DropToolStarter startTool_;
    TObjetZV dragged_ = TObjetZV::zvNone;
};

} // namespace

ItemMimeData::ItemMimeData(DraggedItem dragged) : item(std::move(dragged))
{
    setData("application/x-quimbel-item", {});
}

void dragItem(QWidget& source, DraggedItem item)
{
    auto* drag = new QDrag(&source);
    // Must come before the item is moved into the mime data below.
    if (item.Objet == TObjetZV::zvSymbole)
        drag->setDragCursor(cursorFor(Cursor::SYMBOLE).pixmap(), Qt::CopyAction);
    // The drag takes ownership of the mime data, and Qt deletes the drag itself.
    drag->setMimeData(new ItemMimeData(std::move(item)));
    drag->exec(Qt::CopyAction);
}

void acceptDrops(FolioWindow& window, DropToolStarter startTool)
{
    // Owned by the window, as its QObject child.
    new DropTarget(window, std::move(startTool));
}

} // namespace quimbel
