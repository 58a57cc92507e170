#include "core/editor/window/editor_window.h"

#include "core/widgets/application/failure.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace quimbel {

EditorWindow::EditorWindow(std::unique_ptr<Document> document, int undoLevels)
    : document_(std::move(document)), history_(*document_, undoLevels),
      grid_(new QGridLayout(this)), view_(new CanvasView(*this)),
      tool_(std::make_unique<Tool>(TMode::mNul))
{
    grid_->setContentsMargins({});
    grid_->setSpacing(0);
    grid_->addWidget(view_, 1, 1);
    setFocusProxy(view_);
    connect(&history_, &EditHistory::documentChanged, this, [this] { tool_->documentChanged(); });
    connect(&history_, &EditHistory::stateChanged, this,
            [this] { setWindowModified(history_.isModified()); });
    // A command or a timer failed while a gesture held an edit open: the gesture goes with it. A
    // failure inside one of the tool's own handlers is the handler's to deal with.
    connect(&failureNotifier(), &FailureNotifier::failed, this, [this] {
        if (!inHandler_ && history_.isEditing())
            replaceTool(makeIdleTool());
    });
}

void EditorWindow::replaceTool(std::unique_ptr<Tool> tool)
{
    pendingTool_ = std::move(tool);
    if (!inHandler_)
        installPendingTool();
}

void EditorWindow::installPendingTool()
{
    if (!pendingTool_)
        return;
    // The old tool may roll an edit back as it goes, and must not hear of it.
    std::exchange(tool_, std::move(pendingTool_)).reset();
    suggestAfter(tool_->mode());
    view_->viewport()->setCursor(cursorFor(tool_->cursor()));
    view_->Rafraichir();
    emit statusText(tool_->help().text());
    emit toolChanged();
}

void EditorWindow::dropTool()
{
    const QSignalBlocker quiet(history_);
    pendingTool_.reset();
    tool_ = std::make_unique<Tool>(TMode::mNul);
}

void EditorWindow::dispatch(const std::function<void(Tool&)>& handler)
{
    // A handler that opens a dialog runs an event loop, which may bring more pointer events.
    if (inHandler_)
        return;
    try {
        const QScopedValueRollback running(inHandler_, true);
        handler(*tool_);
    } catch (...) {
        // The new tool rolls the gesture's edit back before the user reads why.
        cancelAfterHandler_ = false;
        replaceTool(makeIdleTool());
        reportCurrentException();
        return;
    }
    installPendingTool();
    if (std::exchange(cancelAfterHandler_, false))
        cancelGesture();
    view_->viewport()->update();
}

void EditorWindow::cancelGesture()
{
    if (inHandler_) {
        cancelAfterHandler_ = true;
        return;
    }
    dispatch([this](Tool& tool) {
        tool.cancel();
        if (history_.isEditing())
            replaceTool(makeIdleTool());
    });
}

void EditorWindow::ToucheESC()
{
    emit escaped();
    dispatch([this](Tool& tool) {
        if (!tool.escape())
            replaceTool(makeIdleTool());
    });
}

void EditorWindow::MenuEditionAnnuler()
{
    // Taking back a move that is still under way is all that the user can mean.
    const bool midEdit = history_.isEditing();
    cancelGesture();
    if (!midEdit)
        history_.undo();
    suggestAfter(TMode::m_Annuler);
}

void EditorWindow::closeEvent(QCloseEvent* event)
{
    if (closed_)
        return;
    cancelGesture();
    closed_ = Fermer();
    event->setAccepted(closed_);
    if (closed_)
        emit closed();
}

void EditorWindow::pointerPressed(const PointerEvent& event)
{
    dispatch([&](Tool& tool) { tool.press(event); });
}

void EditorWindow::pointerMoved(const PointerEvent& event)
{
    dispatch([&](Tool& tool) { tool.move(event); });
}

void EditorWindow::pointerReleased(const PointerEvent& event)
{
    dispatch([&](Tool& tool) { tool.release(event); });
}

void EditorWindow::pointerLeft()
{
    dispatch([](Tool& tool) { tool.leave(); });
}

bool EditorWindow::keyPressed(const QKeyEvent& key, const PointerEvent& pointer)
{
    if (key.key() == Qt::Key_Escape) {
        ToucheESC();
        return true;
    }
    bool taken = false;
    dispatch([&](Tool& tool) { taken = tool.key(key, pointer); });
    return taken;
}

} // namespace quimbel
