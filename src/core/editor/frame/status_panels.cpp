/*
 * Shows the pointer's coordinates, the folio and the help or messages of the active window, and
 * turns clicks on these panels into commands for it. follow() is the centre: it stores the window,
 * refreshes the panels and renews the connections through which the window reports changes. The
 * clicks run the other way, from the labels through the event filter to panelPressed, or from the
 * folio buttons straight to the folio window. The frame has to call follow() at each change of
 * window, with null for none, because the stored pointers are used as they are.
 */
#include "core/editor/frame/status_panels.h"

#include "core/editor/window/folio_window.h"
#include "core/editor/window/pointer_position.h"
#include "core/editor/window/rulers.h"
#include "core/foundation/options/editor_options.h"
#include "core/foundation/program/identity.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/application/icons.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

namespace quimbel {

namespace {

constexpr int statusMessageMilliseconds = 3000;

// Runs at each pointer move. With `onRed` a coordinate outside the folio is white on a red ground,
// without it red on the usual one.
void showCoordinate(QLabel& panel, const PointerCoordinate& coordinate, bool onRed)
{
    panel.setText(coordinate.text);
    // The bold font itself records the last state, so the font and the palette are touched only
    // when the pointer crosses the folio's edge. A changed `onRed` therefore shows at the next
    // crossing.
    if (panel.font().bold() == coordinate.outside)
        return;

    const QColor alert(0xC6, 0x28, 0x28);
    QFont font = panel.font();
    font.setBold(coordinate.outside);
    // Starting from the application's palette brings back the normal colours once the pointer is
    // inside again.
    QPalette palette = QApplication::palette();
    if (coordinate.outside) {
        palette.setColor(QPalette::Window, alert);
        palette.setColor(QPalette::WindowText, onRed ? Qt::white : alert);
    }
    panel.setFont(font);
    panel.setPalette(palette);
    // The label paints its Window colour only when this is set; without `onRed` the red ground
    // stays unseen.
    panel.setAutoFillBackground(coordinate.outside && onRed);
}

/// Of a coordinate, which turns bold outside the folio.
int lineHeight(const QFont& font)
{
    // The greater height is used, since the panels have a fixed size and bold text must fit as
    // well.
    QFont bold = font;
    bold.setBold(true);
    return std::max(QFontMetrics(font).height(), QFontMetrics(bold).height());
}

} // namespace

// Panels and buttons stand on the bar in the order they are added: both coordinates, the first two
// buttons, the folio, the last two buttons, and the text panel that takes the rest. The two
// coordinates come first because the initialiser list creates them.
StatusPanels::StatusPanels(QWidget* parent)
    : QStatusBar(parent), x_(addPanel("Pan0", 12)), y_(addPanel("Pan1", 12))
{
    addFolioButton("SB1", "go-first", tr("Premier folio"), [](auto& w) { w.ChangerFolio(0); });
    addFolioButton("SB2", "go-previous", tr("Folio précédent"),
                   &FolioWindow::ChangerFolioPrecedent);
    folio_ = addPanel("Pan2", 34);
    folio_->setToolTip(tr("Cliquer pour changer de folio "));
    addFolioButton("SB3", "go-next", tr("Folio suivant"), &FolioWindow::ChangerFolioSuivant);
    // Folios count from 0: with five of them the last is 4.
    addFolioButton("SB4", "go-last", tr("Dernier folio"),
                   [](auto& w) { w.ChangerFolio(w.document().folioCount() - 1); });
    info_ = addPanel("Pan3", 0, 1);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    info_->setIndent(12);

    messageTimer_.setSingleShot(true);
    // Clears the panel when a message has had its time; the help text does not come back by
    // itself.
    connect(&messageTimer_, &QTimer::timeout, info_, &QLabel::clear);
}

QLabel* StatusPanels::addPanel(const QString& name, int characters, int stretch)
{
    auto* panel = new QLabel;
    panel->setObjectName(name);
    panel->setTextFormat(Qt::PlainText);
    panel->setAlignment(Qt::AlignCenter);
    // A size that never follows the text spares the frame a new layout at every mouse move: Qt
    // lays the window out again for a label unless both its width and its height are fixed.
    if (stretch > 0)
        panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    else
        panel->setFixedSize(characters * fontMetrics().horizontalAdvance('0'), lineHeight(font()));
    // A QLabel has no signal for a click, so its mouse events are caught in eventFilter.
    panel->installEventFilter(this);
    addPermanentWidget(panel, stretch);
    return panel;
}

void StatusPanels::addFolioButton(const QString& name, const QString& iconName, const QString& hint,
                                  std::function<void(FolioWindow&)> go)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setIcon(icon(iconName));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // The window is looked up at the click, so one button serves whichever window is followed. The
    // pointer may be used unchecked because follow() disables the buttons while it is null.
    connect(button, &QToolButton::clicked, this, [this, go] { go(*folioWindow_); });
    addPermanentWidget(button);
    folioButtons_.push_back(button);
}

void StatusPanels::follow(EditorWindow* window)
{
    window_ = window;
    // Null also for a window that has no folios, so the two pointers together tell three cases
    // apart: a folio window, another window, none.
    folioWindow_ = qobject_cast<FolioWindow*>(window);
    // Replacing the context object destroys the old one, and Qt then drops the connections made
    // with it. Without this the previous window would go on writing to the bar.
    connections_ = std::make_unique<QObject>();
    // A document without folios has no use for them; with no document they show, disabled.
    const bool showsFolios = folioWindow_ || !window;
    folio_->setVisible(showsFolios);
    for (QToolButton* button : std::as_const(folioButtons_)) {
        button->setVisible(showsFolios);
        button->setEnabled(folioWindow_);
    }
    // Takes away the previous window's values until the new one reports a pointer.
    showCoordinate(*x_, {}, false);
    showCoordinate(*y_, {}, false);
    showFolio();
    AfficherTexteBarreEtat(window ? window->tool().help().text() : TexteVersionLogiciel());
    if (!window)
        return;

    // Connections to the window must be made through this helper: with `this` as their context
    // they would outlast the next call of follow().
    const auto on = [this](auto* sender, auto signal, auto slot) {
        connect(sender, signal, connections_.get(), slot);
    };
    on(window, &EditorWindow::statusText, [this](const QString& t) { AfficherTexteBarreEtat(t); });
    on(window, &EditorWindow::statusMessage,
       [this](const QString& t) { AfficherMessageStatut(t); });
    on(window, &EditorWindow::pointerAt, [this](TPoint point) { AfficherPositionSouris(point); });
    if (!folioWindow_)
        return;
    on(folioWindow_, &FolioWindow::activeFolioChanged, [this] { showFolio(); });
    // An edit can change the text of the folio shown without a change of folio.
    on(&window->history(), &EditHistory::documentChanged, [this] { showFolio(); });
}

void StatusPanels::AfficherTexteBarreEtat(const QString& text)
{
    // A tool that finds nothing under the pointer must not wipe a refusal before it is read.
    if (text.isEmpty() && messageTimer_.isActive())
        return;
    // Otherwise the timeout of an earlier message would wipe the text set here.
    messageTimer_.stop();
    info_->setText(text);
}

void StatusPanels::AfficherMessageStatut(const QString& text)
{
    QApplication::beep();
    info_->setText(text);
    // Starting again restarts the count: a second message after 2 seconds stays until the fifth.
    messageTimer_.start(statusMessageMilliseconds);
}

// Reached only through a connection that follow() makes for a window, so `window_` is set here.
void StatusPanels::AfficherPositionSouris(TPoint point)
{
    const PointerPosition position = window_->describePointer(point);
    showCoordinate(*x_, position.x, window_->options().Souris.Rouge);
    showCoordinate(*y_, position.y, window_->options().Souris.Rouge);
}

void StatusPanels::showFolio()
{
    const QString text = folioWindow_ ? folioWindow_->visibleFolioText() : QString();
    // The panel never grows with its text, so a long one is cut at the right and ends in an
    // ellipsis.
    folio_->setText(folio_->fontMetrics().elidedText(text, Qt::ElideRight, folio_->width()));
}

bool StatusPanels::eventFilter(QObject* panel, QEvent* event)
{
    // Qt sends a double click in place of the second press. Counting both makes two quick clicks
    // move on by two folios.
    const bool press =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && window_)
        panelPressed(panel, static_cast<QMouseEvent*>(event)->button());
    // Presses stop here even with no window. Context menu events are stopped too, so that a right
    // click, which has its own meaning on the panels, does not also open a menu of the frame.
    return press || event->type() == QEvent::ContextMenu;
}

// Any button but the left counts as the right one. The folio panel goes forward or back, and the
// coordinates toggle the rulers or show their menu. The text panel calls Btn_ZoomSchemaEntier on
// the left and Btn_ZoomFolio otherwise, but a window without folios gets the first for either
// button.
void StatusPanels::panelPressed(const QObject* panel, Qt::MouseButton button)
{
    const bool left = button == Qt::LeftButton;
    if (panel == folio_ && folioWindow_)
        left ? folioWindow_->ChangerFolioSuivant() : folioWindow_->ChangerFolioPrecedent();
    else if (panel == info_ && (left || !folioWindow_))
        window_->Btn_ZoomSchemaEntier();
    else if (panel == info_)
        folioWindow_->Btn_ZoomFolio();
    else if (panel != folio_)
        left ? window_->rulers().AfficherCacherRegle() : window_->rulers().showMenu();
}

} // namespace quimbel
