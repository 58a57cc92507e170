/*
 * Shows progress reports in a modal wait window. WaitWindows receives them, delays the window for
 * work with a bar, creates one TWait when it is due and deletes it when the work ends. TWait lays
 * out its widgets once, and display() refills them from each ProgressState.
 */
#include "core/widgets/messages/wait_window.h"

#include "core/foundation/interaction/progress.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/application/theme.h"
#include "core/widgets/form/form.h"
#include "core/widgets/messages/message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

namespace quimbel {
namespace {

constexpr int waitWindowWidth = 560;
constexpr int barHeight = 10;
/// Shorter work would only make the window flash.
constexpr int noticeableMilliseconds = 250;

class WaitWindows : public ProgressHandler {
public:
    void showProgress(const ProgressState& state) override
    {
        // Timing starts at the first report after a hide. With a bar and reports at 0, 100 and 300
        // ms, the first two return early and the third opens the window.
        if (!running_.isValid())
            running_.start();
        // Work with no bar may never report again, so its window cannot be put off.
        if (state.withBar && !window_ && running_.elapsed() < noticeableMilliseconds)
            return;

        if (!window_)
            window_ = new TWait(frontWindow());
        window_->display(state);
        window_->show();
        // The working code has not returned to the event loop, so the window is painted from here.
        // User input stays queued, so that it cannot start something else in the middle of the
        // work.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
    }

    void hideProgress() override
    {
        // Done even if no window was opened; otherwise the next operation would count its delay
        // from this one's start.
        running_.invalidate();
        if (!window_)
            return;
        // Clicks made meanwhile are delivered now, while the modal window still turns them away.
        QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
        delete window_;
    }

private:
    // Becomes null when the window is deleted, here or by its parent, so the next report that
    // needs one makes a new window.
    QPointer<TWait> window_;
    QElapsedTimer running_;
};

} // namespace

TWait::TWait(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Wait");
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_QuitOnClose, false);
    setCursor(Qt::BusyCursor);
    setFixedWidth(waitWindowWidth);

    const Form form(this);
    layout()->setContentsMargins(QMargins() + theme::margin + theme::radius);
    title_ = form.heading({}).named("Label1");
    bar_ = form.add(new QProgressBar, "PB");
    bar_->setTextVisible(false);
    bar_->setFixedHeight(barHeight);

    const Form status = form.row();
    action_ = status.label().named("PanAction");
    status.stretch();
    counter_ = status.label({}, Tone::muted).named("LabNb");
    time_ = status.label({}, Tone::muted).named("Label2");

    const Form buttons = form.row();
    buttons.stretch();
    stop_ = buttons.button("BtnStopper", tr("Stopper"), [this] {
        if (stopWork_)
            stopWork_();
    });
    // The rest of the window shows that the work goes on; the button can be clicked.
    stop_->setCursor(Qt::ArrowCursor);
}

void TWait::display(const ProgressState& state)
{
    // Long texts lose their middle, which keeps both ends of a path readable. The limits are 504
    // pixels for the title and 308 for the action, out of 560.
    const auto showElided = [](QLabel* label, const QString& text, int width) {
        label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, width));
    };
    setWindowTitle(state.caption);
    showElided(title_, state.withBar ? state.caption : state.text, waitWindowWidth * 9 / 10);
    bar_->setVisible(state.withBar);
    // A range of 0 to 0 would turn the bar into an endless busy indicator, so a maximum of 0
    // becomes 1.
    bar_->setRange(0, std::max(state.maximum, 1));
    bar_->setValue(state.position);
    showElided(action_, state.showAction ? state.action : QString(), waitWindowWidth * 11 / 20);
    counter_->setText(state.counter);
    time_->setText(state.showTime ? elapsedTimeText() : QString());
    // Replaced at each report; an empty function hides the button.
    stopWork_ = state.stop;
    stop_->setVisible(bool(stopWork_));
}

void TWait::closeEvent(QCloseEvent* event)
{
    // Refuses requests such as a close shortcut; the window goes when hideProgress() deletes it.
    event->ignore();
}

void installWaitWindow()
{
    static WaitWindows windows;
    installProgressHandler(&windows);
}

} // namespace quimbel
