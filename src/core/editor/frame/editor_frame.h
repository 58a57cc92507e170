#pragma once

#include "core/editor/commands/command_table.h"

#include <QMainWindow>

class QMdiArea;
class QStackedWidget;

namespace quimbel {

class EditorWindow;
class StatusPanels;

/// The main window of an editor: its commands, its status bar and its document windows.
class EditorFrame : public QMainWindow {
    Q_OBJECT

public:
    ~EditorFrame() override;

    CommandTable& commands() { return commands_; }
    QMdiArea& documentArea() const { return *area_; }
    StatusPanels& statusPanels() const { return *status_; }

    /// Null when no document is open.
    EditorWindow* activeWindow() const { return active_; }
    QList<EditorWindow*> windows() const;

    /// Shows the window and makes it the active one. It lives until it is closed.
    void addWindow(std::unique_ptr<EditorWindow> window);
    void activate(EditorWindow& window);

    /// From the last to the first. False as soon as one of them stays open.
    bool closeAllWindows();

    /// Restored if minimised, raised and focused: a second start has handed its files over.
    void bringToFront();

signals:
    /// Tool windows follow these; all but the first come from the active window only.
    void activeWindowChanged();
    void viewChanged();
    void documentChanged();
    void activeFolioChanged();

    void actionMenuRequested();
    /// The user has confirmed the options dialog.
    void optionsChanged();

protected:
    explicit EditorFrame(std::span<const CommandSpec> commands);

    /// Brings the commands in line with the active window.
    virtual void SynchroniserCadre();

    /// Shown in place of the windows while there is none.
    void setStartPage(QWidget* page);

    void closeEvent(QCloseEvent* event) override;

    /// Destroys the windows without a question. A frame's destructor calls it first.
    void discardWindows();

private:
    void setActiveWindow(EditorWindow* window);
    void connectActiveWindow();

    CommandTable commands_;
    QStackedWidget* centre_;
    QMdiArea* area_;
    StatusPanels* status_;
    EditorWindow* active_ = nullptr;
    std::unique_ptr<QObject> connections_; ///< Their context: destroying it ends them.
};

} // namespace quimbel
