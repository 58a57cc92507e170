/*
 * Keeps a docked window in step with the frame's active document and puts off the work while it is
 * covered or closed. Signals of the frame lead to follow(), which either calls Init() at once or
 * leaves stale_ set, so that the next exposure catches up. The option behind visible_ is bound
 * both ways: event() writes it when the window is opened or closed, and a change of options reads
 * it back. The other methods build buttons and menus for derived windows, and dockTogether()
 * stacks finished windows in the frame.
 */
#include "core/editor/tool_windows/tool_window.h"

#include "core/editor/frame/editor_frame.h"
#include "core/editor/window/folio_window.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/program_profile.h"
#include "core/widgets/application/failure.h"
#include "core/widgets/application/icons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QToolButton>

namespace quimbel {

namespace {
constexpr int firstDockWidth = 284;
constexpr int dockSpacing = 2;
} // namespace

ToolWindow::ToolWindow(EditorFrame& frame, EditorOptions& options, const QString& name,
                       const QString& title, bool& visible)
    : QDockWidget(title, &frame), frame_(frame), options_(options), visible_(visible)
{
    setObjectName(name);
    setWidget(new QWidget);
    body_ = new QVBoxLayout(widget());
    body_->setContentsMargins(QMargins() + dockSpacing);
    body_->setSpacing(dockSpacing);
    // An explicit hide before the frame is shown keeps Qt from showing this window along with its
    // parent.
    if (!visible)
        hide();

    for (const auto signal : {&EditorFrame::activeWindowChanged, &EditorFrame::documentChanged,
                              &EditorFrame::activeFolioChanged})
        connect(&frame, signal, this, &ToolWindow::follow);
    connect(&frame, &EditorFrame::optionsChanged, this, [this] {
        setVisible(visible_);
        ChangerCouleur();
        follow();
    });
    // Qt also sends this signal when the window goes behind or in front of another tab, so
    // exposed_ is stricter than being open. Several changes missed while covered cost one refresh.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool exposed) {
        exposed_ = exposed;
        if (stale_)
            follow();
    });
}

void ToolWindow::follow()
{
    // stale_ is settled before Init() runs, because idleDocument() returns null as long as it is
    // set.
    stale_ = !exposed_;
    if (exposed_)
        Init();
}

void ToolWindow::present()
{
    show();
    raise();
}

void ToolWindow::ChangerCouleur()
{
    QPalette colours;
    // As a tint: at full strength, a list as tall as the window outweighs the drawing.
    QColor tint = colorOf(options_.Couleur, SharedColor::toolPalette).toQColor();
    // Keeps a fifth of the distance from white: a lightness of 0.5 becomes 1 - 0.2 * 0.5 = 0.9,
    // black becomes 0.8 and white stays 1. Hue and saturation are unchanged.
    constexpr float strength = 0.2F;
    tint.setHslF(tint.hslHueF(), tint.hslSaturationF(), 1 - strength * (1 - tint.lightnessF()));
    colours.setColor(QPalette::Base, tint);
    for (QAbstractItemView* list : findChildren<QAbstractItemView*>())
        list->setPalette(colours);
}

// Null both when no window is active and when the active one is of another kind, so callers have
// to test it.
FolioWindow* ToolWindow::DocumentActif() const
{
    // What these windows list lies on folios.
    return qobject_cast<FolioWindow*>(frame_.activeWindow());
}

FolioWindow* ToolWindow::idleDocument() const
{
    FolioWindow* window = DocumentActif();
    return window && !window->history().isEditing() && !stale_ ? window : nullptr;
}

QBoxLayout& ToolWindow::addButtonRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    body_->addLayout(row);
    return *row;
}

QToolButton* ToolWindow::addButton(QBoxLayout& row, const QString& name, const QString& iconName,
                                   const QString& hint, std::function<void()> clicked)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    // A click must not take the keyboard focus away from where the user is working.
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumWidth(22);
    if (!iconName.isEmpty())
        button->setIcon(icon(iconName));
    connect(button, &QToolButton::clicked, this, guarded(std::move(clicked)));
    row.addWidget(button);
    return button;
}

QToolButton* ToolWindow::addTextButton(const QString& name, std::function<void()> clicked)
{
    QToolButton* button = addButton(*body_, name, {}, {}, std::move(clicked));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    return button;
}

void ToolWindow::popUp(const std::vector<MenuItem>& commands)
{
    // exec() returns only once the menu has closed, so a local menu lives long enough.
    QMenu menu(this);
    addMenuItems(menu, commands, frame_.commands());
    menu.exec(QCursor::pos());
}

bool ToolWindow::event(QEvent* event)
{
    // Polish comes after construction, so the lists of the derived window exist and its own
    // ChangerCouleur() is reached; a call from the constructor would find neither. The two
    // ToParent events follow explicit showing and hiding, so a window covered by another tab still
    // counts as open in the option.
    if (event->type() == QEvent::Polish)
        ChangerCouleur();
    else if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        visible_ = !isHidden();
    return QDockWidget::event(event);
}

void ToolWindow::keyPressEvent(QKeyEvent* event)
{
    // The event is accepted even if the drawing ignored it, which stops Qt from passing it on to
    // the parent as well.
    if (FolioWindow* window = DocumentActif())
        QApplication::sendEvent(window->widget(), event);
    event->accept();
}

// Needs at least one window, since front() is used without a test. The first is raised after the
// others have been tabbed onto it, and its width serves for the whole stack.
void dockTogether(EditorFrame& frame, const std::vector<ToolWindow*>& windows)
{
    for (ToolWindow* window : windows) {
        frame.addDockWidget(Qt::RightDockWidgetArea, window);
        if (window != windows.front())
            frame.tabifyDockWidget(windows.front(), window);
    }
    windows.front()->raise();
    frame.resizeDocks({windows.front()}, {firstDockWidth}, Qt::Horizontal);
}

} // namespace quimbel
