/*
 * Holds the document windows as tabs and keeps menus, bars and status panels in step with the
 * active one. Activation, by tab, by code or after a close, ends in setActiveWindow(), which drops
 * the former window's signals, connects the new one's and refreshes the commands. active_ is
 * therefore the single record of which window the frame serves. The centre is a stack with the tab
 * area at index 0 and the start page last, shown when no window is active.
 */
#include "core/editor/frame/editor_frame.h"

#include "core/editor/frame/status_panels.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/program/freed_memory.h"

#include <QAction>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabBar>

namespace quimbel {

namespace {

EditorWindow* documentWindowOf(const QMdiSubWindow* holder)
{
    return holder ? qobject_cast<EditorWindow*>(holder->widget()) : nullptr;
}

} // namespace

EditorFrame::EditorFrame(std::span<const CommandSpec> commands)
    : commands_(commands, *this), centre_(new QStackedWidget), area_(new QMdiArea),
      status_(new StatusPanels(this))
{
    area_->setViewMode(QMdiArea::TabbedView);
    area_->setDocumentMode(true);
    area_->setTabsClosable(true);
    area_->setTabsMovable(true);
    // The tab bar exists only once the tabbed view is set, so this must follow setViewMode().
    area_->findChild<QTabBar*>()->setExpanding(false);
    centre_->addWidget(area_);
    setCentralWidget(centre_);
    setStatusBar(status_);
    status_->follow(nullptr);

    connect(this, &EditorFrame::optionsChanged, this, [this] {
        for (EditorWindow* window : windows())
            window->Rafraichir();
    });

    // The area says that no window is active whenever the frame loses the focus.
    connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* holder) {
        // Ignoring null keeps active_ when focus goes elsewhere. The end of the last window is
        // reported by its closed signal, connected in addWindow().
        if (holder)
            setActiveWindow(documentWindowOf(holder));
    });
}

EditorFrame::~EditorFrame()
{
    // Left to the base class, the windows would be destroyed after this class's own members.
    discardWindows();
}

void EditorFrame::discardWindows()
{
    // Cut off first, so that deleting one window does not make the area activate the next. The
    // holders are deleted rather than closed, so no close event can refuse.
    area_->disconnect(this);
    setActiveWindow(nullptr);
    for (QMdiSubWindow* holder : area_->subWindowList())
        std::unique_ptr<QMdiSubWindow>(holder).reset();
}

QList<EditorWindow*> EditorFrame::windows() const
{
    QList<EditorWindow*> found;
    for (const QMdiSubWindow* holder : area_->subWindowList()) {
        // A closed window can stay in the area until its deferred deletion, so it is filtered out
        // here.
        if (EditorWindow* window = documentWindowOf(holder); window && !window->isClosed())
            found.push_back(window);
    }
    return found;
}

void EditorFrame::addWindow(std::unique_ptr<EditorWindow> window)
{
    EditorWindow& added = *window;
    connect(&added, &EditorWindow::closed, this, [this, &added] {
        // Only the loss of the active window needs a successor: the most recently created one
        // still open, or none.
        if (active_ == &added)
            setActiveWindow(windows().isEmpty() ? nullptr : windows().back());
    });
    centre_->setCurrentWidget(area_);
    // Ownership passes to the holder here, and the holder deletes itself with its window on close.
    QMdiSubWindow* holder = area_->addSubWindow(window.release());
    holder->setAttribute(Qt::WA_DeleteOnClose);
    // The window's members, its document among them, are gone by then: a large one leaves much
    // of the heap free.
    connect(&added, &QObject::destroyed, this, [] { giveBackFreedMemory(); });
    holder->setWindowIcon(windowIcon());
    holder->setSystemMenu(nullptr); // Its shortcuts would clash with the frame's.
    holder->showMaximized();
    activate(added);
}

void EditorFrame::activate(EditorWindow& window)
{
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
    // The area may already have reported the change through its signal; the second call then
    // returns at once.
    setActiveWindow(&window);
    window.setFocus();
}

void EditorFrame::setStartPage(QWidget* page)
{
    centre_->setCurrentIndex(centre_->addWidget(page));
}

bool EditorFrame::closeAllWindows()
{
    const QList<EditorWindow*> open = windows();
    // Closes from the newest to the oldest and stops at the first refusal, leaving the rest open
    // but those before it closed. With no windows the result is true.
    return std::all_of(open.rbegin(), open.rend(),
                       [](EditorWindow* window) { return window->parentWidget()->close(); });
}

void EditorFrame::closeEvent(QCloseEvent* event)
{
    event->setAccepted(closeAllWindows());
}

void EditorFrame::bringToFront()
{
    // Clears only the minimized flag, so a maximized frame comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void EditorFrame::setActiveWindow(EditorWindow* window)
{
    if (window == active_ || (window && window->isClosed()))
        return;
    // An unfinished gesture is cancelled while active_ still points to the window being left.
    if (active_ && active_->history().isEditing())
        active_->cancelGesture();
    active_ = window;
    // Replacing this object breaks all connections made for the former window, since it is their
    // context.
    connections_ = std::make_unique<QObject>();
    status_->follow(window);
    // With no window the last page is the start page, or the area itself if no start page was set.
    centre_->setCurrentIndex(window ? 0 : centre_->count() - 1);
    if (window)
        connectActiveWindow();
    SynchroniserCadre();
    // Sent last, when the status panels and commands already match the new window.
    emit activeWindowChanged();
}

void EditorFrame::connectActiveWindow()
{
    const auto on = [this](auto* sender, auto signal, auto slot) {
        connect(sender, signal, connections_.get(), slot);
    };
    on(&active_->view(), &CanvasView::viewChanged, [this] { emit viewChanged(); });
    on(active_, &EditorWindow::toolChanged, [this] { SynchroniserCadre(); });
    on(active_, &EditorWindow::actionMenuRequested, [this] { emit actionMenuRequested(); });
    on(active_, &EditorWindow::commandRequested,
       [this](int tag) { commands_.trigger(CommandTag(tag)); });
    on(active_, &EditorWindow::toolRequested, [this](TMode mode) {
        if (QAction* button = commands_.actionOf(mode)) {
            // trigger() toggles a checkable action, so a button already down is released first;
            // otherwise asking for its mode again could switch it off.
            button->setChecked(false);
            button->trigger();
        }
    });
    on(&active_->history(), &EditHistory::stateChanged, [this] { SynchroniserCadre(); });
    on(&active_->history(), &EditHistory::documentChanged, [this] { emit documentChanged(); });
    if (auto* folios = qobject_cast<FolioWindow*>(active_))
        on(folios, &FolioWindow::activeFolioChanged, [this] { emit activeFolioChanged(); });
}

void EditorFrame::SynchroniserCadre()
{
    commands_.refresh();
    commands_.showMode(active_ ? active_->tool().mode() : TMode::mNul);
}

} // namespace quimbel
