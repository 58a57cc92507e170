#pragma once

#include "core/editor/commands/command_layout.h"

#include <QDockWidget>

class QBoxLayout;
class QToolButton;

namespace quimbel {

class EditorFrame;
struct EditorOptions;
class FolioWindow;

/// A window docked beside the drawing, which follows the active document. While it cannot be seen
/// it does no work.
class ToolWindow : public QDockWidget {
public:
    /// Shows it in front of those that share its place.
    void present();

protected:
    /// `visible` is the option that remembers whether it is open.
    ToolWindow(EditorFrame& frame, EditorOptions& options, const QString& name,
               const QString& title, bool& visible);

    /// Brings the contents in line with the active document, or with there being none.
    virtual void Init() = 0;
    virtual void ChangerCouleur();

    EditorFrame& frame() const { return frame_; }
    EditorOptions& options() const { return options_; }
    FolioWindow* DocumentActif() const;
    /// The same, but null while an edit is open: the lines may then name objects that are gone.
    FolioWindow* idleDocument() const;

    QBoxLayout& body() const { return *body_; }
    QBoxLayout& addButtonRow();
    /// A failure of the action becomes a message.
    QToolButton* addButton(QBoxLayout& row, const QString& name, const QString& iconName,
                           const QString& hint, std::function<void()> clicked);
    /// A button that reads as a line of text, and never widens the window.
    QToolButton* addTextButton(const QString& name, std::function<void()> clicked);
    void popUp(const std::vector<MenuItem>& commands);

    bool event(QEvent* event) override;
    /// Keys that the window does not use go to the drawing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();

    EditorFrame& frame_;
    EditorOptions& options_;
    bool& visible_;
    QBoxLayout* body_;
    bool exposed_ = false;
    bool stale_ = true;
};

/// Puts the windows at the right of the frame, one behind the other, the first in front.
void dockTogether(EditorFrame& frame, const std::vector<ToolWindow*>& windows);

} // namespace quimbel
