#pragma once

#include "core/editor/host/edit_history.h"
#include "core/editor/tools/tool.h"
#include "core/editor/view/canvas_view.h"

#include <QWidget>

#include <memory>

class QGridLayout;

namespace quimbel {

/// The window of one document of any kind: its drawing surface, its tool and its undo steps.
class EditorWindow : public QWidget, protected CanvasClient {
    Q_OBJECT

public:
    CanvasView& view() const { return *view_; }
    EditHistory& editHistory() { return history_; }

    Tool& currentTool() { return *tool_; }
    /// From a handler of the present tool, this waits until the handler has returned.
    void replaceTool(std::unique_ptr<Tool> tool);

    /// The tool's mode, or what the user did since it was chosen: the pop-up suggests what follows.
    TMode suggestionMode() const { return suggestionMode_; }

    /// Drops the gesture under way, if any, and keeps the tool. From one of the tool's handlers,
    /// this waits until the handler has returned.
    void cancelGesture();

    void ToucheESC();
    void MenuEditionAnnuler();

    /// It has agreed to close, and only waits to be destroyed.
    bool isClosed() const { return closed_; }

signals:
    void closed();
    void toolChanged();
    /// Asks the frame to press the button of a tool.
    void toolRequested(quimbel::TMode mode);
    void statusText(const QString& text);
    void statusMessage(const QString& text);
    void escaped();

protected:
    /// The window owns its document, which so outlives the undo steps and the tool that point
    /// into it, whatever a derived window destroys first.
    EditorWindow(std::unique_ptr<Document> document, int undoLevels);

    /// For the derived window's typed view of it.
    Document& ownedDocument() const { return *document_; }

    /// The view lies in the cell (1, 1), which leaves room for rulers.
    QGridLayout& grid() const { return *grid_; }

    void suggestAfter(TMode mode) { suggestionMode_ = mode; }
    QSet<const TVisible*> liftedObjects() const { return tool_->lifted(); }

    virtual std::unique_ptr<Tool> makeIdleTool() = 0;

    /// May ask the user, and save. False keeps the window open.
    virtual bool Fermer() { return true; }
    void closeEvent(QCloseEvent* event) override;

    /// Destroys the tool while all that it may use is still there. The destructor of the class
    /// that owns the document calls it.
    void dropTool();

    void pointerPressed(const PointerEvent& event) override;
    void pointerMoved(const PointerEvent& event) override;
    void pointerReleased(const PointerEvent& event) override;
    void pointerLeft() override;
    bool keyPressed(const QKeyEvent& key, const PointerEvent& pointer) override;

private:
    void dispatch(const std::function<void(Tool&)>& handler);
    void installPendingTool();

    std::unique_ptr<Document> document_;
    EditHistory history_;
    QGridLayout* grid_;
    CanvasView* view_;
    std::unique_ptr<Tool> tool_;
    std::unique_ptr<Tool> pendingTool_;
    TMode suggestionMode_ = TMode::mNul;
    bool inHandler_ = false;
    bool cancelAfterHandler_ = false;
    bool closed_ = false;
};

} // namespace quimbel
