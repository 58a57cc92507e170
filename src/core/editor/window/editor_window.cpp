/*
 * Passes the canvas's events to the current tool through dispatch(), which runs one handler at a
 * time. What a handler asks for while it runs, a new tool or a cancelled gesture, is kept in
 * pendingTool_ or cancelAfterHandler_ and done once it has returned. Panning with the middle
 * button and the wheel work beside the tool. The constructor leaves the window unfinished until
 * start() runs, and dropHostUsers() must destroy the tool and the extensions while the derived
 * window is still whole.
 */
#include "core/editor/window/editor_window.h"

#include "core/editor/files/document_saver.h"
#include "core/editor/tools/view/idle_tool.h"
#include "core/editor/window/pointer_position.h"
#include "core/editor/window/rulers.h"
#include "core/foundation/files/file_names.h"
#include "core/foundation/options/editor_options.h"
#include "core/render/paint_context.h"
#include "core/widgets/application/failure.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace quimbel {

// The history is built on *document_, so the header must declare document_ before history_. A
// plain Tool fills tool_ until start() installs the idle one, so the handlers connected below have
// a tool to call.
EditorWindow::EditorWindow(std::unique_ptr<Document> document, bool newFile,
                           const EditorOptions& options, SnapTable snaps)
    : document_(std::move(document)), history_(*document_, options.Bak.NbAnnul),
      grid_(new QGridLayout(this)), view_(new CanvasView(*this)),
      tool_(std::make_unique<Tool>(TMode::mNul)), startingSnaps_(std::move(snaps)),
      newFile_(newFile)
{
    grid_->setContentsMargins({});
    grid_->setSpacing(0);
    grid_->addWidget(view_, 1, 1);
    rulers_ = new Rulers(*this, *grid_);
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
    connect(this, &EditorWindow::escaped, this, [this] { tellExtensions(&Extension::escape); });
    connect(this, &EditorWindow::toolChanged, this, [this] { wheel_.forgetCentre(); });
    // Once a press, the wheel or a zoom has set settled_, resizing no longer reframes the drawing.
    connect(view_, &CanvasView::resized, this, [this] {
        if (!settled_)
            AppliquerVueInitiale();
    });
}

EditorWindow::~EditorWindow()
{
    // A derived window whose construction failed had no destructor to do it.
    if (!hostUsersDropped_)
        dropHostUsers();
}

// Calls virtual methods that would not reach the derived window from the constructor. The snap
// table goes in first, because initialSnap() may look its step up there.
void EditorWindow::start()
{
    view_->setSnapTable(std::move(startingSnaps_));
    view_->setSnap(initialSnap());
    rulers_->setVisible(options().Regle);
    replaceTool(makeIdleTool());
    showFileName();
}

void EditorWindow::showFileName()
{
    // Qt shows the mark for unsaved changes in place of "[*]", as setWindowModified() tells it.
    setWindowTitle(fileNameOf(document_->FileName) + "[*]");
}

// The signal comes last, so that its listeners find the new name and an unmodified history.
void EditorWindow::markSavedAs(const QString& path)
{
    document_->FileName = path;
    document_->readCutShort.reset();
    newFile_ = false;
    showFileName();
    history_.setModified(false);
    emit saved();
}

// The flag keeps the base destructor from doing this again. Blocking the view's signals stops a
// late resize from reaching the virtual AppliquerVueInitiale() during destruction.
void EditorWindow::dropHostUsers()
{
    hostUsersDropped_ = true;
    view_->blockSignals(true);
    view_->hide();
    dropTool();
    extensions_.clear();
}

// The history stays silent, since a tool that rolls its edit back would otherwise set off the
// handlers connected to it. A plain Tool takes its place, so that tool_ is not left null.
void EditorWindow::dropTool()
{
    const QSignalBlocker quiet(history_);
    pendingTool_.reset();
    pan_.reset();
    tool_ = std::make_unique<Tool>(TMode::mNul);
}

std::unique_ptr<Tool> EditorWindow::makeIdleTool()
{
    return std::make_unique<IdleTool>(*this);
}

// Within one handler the last request wins: an earlier pending tool is destroyed without having
// been installed.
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
    // From here on tool_ is the new tool. toolChanged() comes last, when the cursor and the
    // suggested mode are already set.
    suggestAfter(tool_->mode());
    view_->viewport()->setCursor(cursorFor(tool_->cursor()));
    view_->Rafraichir();
    emit statusText(tool_->help().text());
    emit toolChanged();
}

// A mode alone does not make a tool here: the window goes idle and leaves the rest to the
// listeners of toolRequested().
void EditorWindow::selectTool(TMode mode)
{
    setTool(makeIdleTool());
    emit toolRequested(mode);
}

// A call that comes while a handler runs is dropped, not queued.
void EditorWindow::dispatch(const std::function<void(Tool&)>& handler)
{
    // A handler that opens a dialog runs an event loop, which may bring more pointer events.
    if (inHandler_)
        return;
    // The rollback has to live inside the try: unwinding lowers inHandler_ before the catch block
    // starts, so replaceTool() there installs the idle tool at once.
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
    // The pending tool goes in before the deferred cancel, which therefore reaches the new tool.
    // The exchange clears the request first, since cancelGesture() comes back through dispatch().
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
        // An edit that cancel() left open ends with its tool, which is replaced when this handler
        // returns.
        if (history_.isEditing())
            replaceTool(makeIdleTool());
    });
}

// Extensions hear of the key first, through escaped(). A tool whose escape() returns false gives
// way to the idle one.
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
    // midEdit must be read before this call, which ends the edit: read later, one command would
    // drop the move and also undo the step before it.
    cancelGesture();
    if (!midEdit)
        history_.undo();
    suggestAfter(TMode::m_Annuler);
}

bool EditorWindow::Fermer()
{
    return saver().Fermer();
}

// The gesture is cancelled before Fermer() may save. Once closing is agreed, further close events
// neither ask again nor emit closed() twice.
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

void EditorWindow::AfficherMenuAction()
{
    if (options().PopupAction)
        emit actionMenuRequested();
}

void EditorWindow::setCursor(Cursor cursor)
{
    view_->viewport()->setCursor(cursorFor(cursor));
}

void EditorWindow::AfficherAideSouris(const MouseHelp& help)
{
    emit statusText(help.text());
}

PointerPosition EditorWindow::describePointer(TPoint point) const
{
    return describeLengths(point, referenceOrigin(), unit_);
}

Extension* EditorWindow::findExtension(std::type_index type) const
{
    for (const auto& [known, extension] : extensions_) {
        if (known == type)
            return extension.get();
    }
    return nullptr;
}

// Does not look for an extension of the same type; findExtension() would return the earlier one.
// The reference outlasts later additions, since the list only moves the pointers.
Extension& EditorWindow::addExtension(std::type_index type, std::unique_ptr<Extension> extension)
{
    return *extensions_.emplace_back(type, std::move(extension)).second;
}

void EditorWindow::tellExtensions(void (Extension::*news)())
{
    // By index: an extension may ask for another one.
    for (std::size_t index = 0; index < extensions_.size(); ++index)
        (*extensions_[index].second.*news)();
}

void EditorWindow::paintOverlay(QPainter& painter)
{
    const PaintContext context(painter, viewport().transform(), paintOptions());
    for (std::size_t index = 0; index < extensions_.size(); ++index)
        extensions_[index].second->paintOverlay(context);
    // Painted after the extensions, so that the tool's ghost lies over their marks.
    tool().paintOverlay(context.withInk(Ink::Ghost));
}

void EditorWindow::pointerPressed(const PointerEvent& event)
{
    settled_ = true;
    wheel_.forgetCentre();
    // A middle press does not reach the tool: it starts a pan or switches the wheel's axis, so a
    // gesture under way survives it.
    if (event.button != Qt::MiddleButton)
        dispatch([&](Tool& tool) { tool.press(event); });
    else if (options().Souris.ClicSourisDeplacer)
        pan_.emplace(*this).press(event);
    else
        wheel_.switchAxis();
}

void EditorWindow::pointerMoved(const PointerEvent& event)
{
    // In uRe the reported point moves by tenths of a millimetre, whatever the snap of the window.
    const TPoint point = unit_ == TUnite::uRe ? event.snappedTo(tenthOfMillimetre) : event.snapped;
    // Moves that stay on the same point are not reported, yet the pan or the tool still receives
    // them below.
    if (std::exchange(lastPointer_, point) != point) {
        pointerTravelled();
        emit pointerAt(point);
    }
    if (pan_)
        pan_->move(event);
    else
        dispatch([&](Tool& tool) { tool.move(event); });
}

void EditorWindow::pointerReleased(const PointerEvent& event)
{
    if (event.button != Qt::MiddleButton) {
        dispatch([&](Tool& tool) { tool.release(event); });
    } else if (pan_) {
        // The pan may have changed the cursor, so the tool's own is set again.
        pan_.reset();
        setCursor(tool().cursor());
    }
}

void EditorWindow::pointerDoubleClicked(const PointerEvent& event)
{
    // Asked for before the press is passed on, so that a tool installed during the signal receives
    // it.
    if (event.button == Qt::LeftButton && options().Souris.DCModifier)
        selectTool(TMode::mModifier);
    pointerPressed(event);
}

void EditorWindow::pointerLeft()
{
    dispatch([](Tool& tool) { tool.leave(); });
}

void EditorWindow::wheelTurned(const PointerEvent& event, double notches)
{
    settled_ = true;
    wheel_.turn(*this, event, notches);
}

bool EditorWindow::keyPressed(const QKeyEvent& key, const PointerEvent& pointer)
{
    if (key.key() == Qt::Key_Escape) {
        ToucheESC();
        return true;
    }
    // Stays false, leaving the key untaken, when dispatch() drops the call or the handler throws.
    bool taken = false;
    dispatch([&](Tool& tool) { taken = tool.key(key, pointer); });
    return taken;
}

} // namespace quimbel
