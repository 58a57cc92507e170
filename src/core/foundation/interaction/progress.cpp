/*
 * Keeps the state of each long operation and sends it to the installed handler at a limited rate.
 * Live operations form a chain through `outer_`, with the newest at its head; each one's end hands
 * the display back to the one around it, or hides it after the last. A separate chronometer
 * measures elapsed time from the program's start or its last restart.
 */
#include "core/foundation/interaction/progress.h"

#include "core/foundation/text/translate.h"

#include <QTime>

#include <chrono>
#include <utility>

namespace quimbel {
namespace {

constexpr qint64 repaintIntervalMs = 40;

qint64 steadyMilliseconds()
{
    using namespace std::chrono;
    // A steady clock: changes to the system time cannot disturb the intervals.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

ProgressHandler* progressHandler = nullptr;
Progress* innermostProgress = nullptr;
qint64 chronometerStart = steadyMilliseconds();

} // namespace

ProgressHandler* installProgressHandler(ProgressHandler* handler)
{
    return std::exchange(progressHandler, handler);
}

Progress::Progress(const QString& caption, int maximum) : Progress(caption, Options{})
{
    // The delegated constructor has just published, so with a handler installed this maximum
    // usually appears only with a later update.
    SetMax(maximum);
}

Progress::Progress(const QString& caption, Options options)
    : state_{.caption = caption,
             .withBar = options.withBar,
             .showTime = options.showTime,
             .showAction = options.showAction,
             .text = caption,
             .stop = std::move(options.stop)},
      outer_(std::exchange(innermostProgress, this))
{
    publish();
}

Progress::~Progress()
{
    // Scopes must end in the reverse order of their creation, or the head of the chain would be
    // wrong.
    innermostProgress = outer_;
    if (outer_)
        outer_->publishWhenDue();
    else if (progressHandler)
        progressHandler->hideProgress();
}

void Progress::SetMax(int maximum)
{
    state_.maximum = maximum;
    state_.position = 0;
    publishWhenDue();
}

void Progress::Inc(int step)
{
    const qint64 next = qint64(state_.position) + step;
    // Reaching the maximum exactly keeps a full bar. With a maximum of 100 and a position of 98, a
    // step of 2 gives 100 and a step of 3 gives 0. The sum is 64-bit so that it cannot overflow.
    state_.position = next > state_.maximum ? 0 : int(next);
    publishWhenDue();
}

void Progress::Inc_et_SetTextLabNb(int index)
{
    // Set before `Inc`, so that a single update shows both the number and the position.
    state_.counter.setNum(index);
    Inc();
}

void Progress::SetTextLabNB(int index)
{
    state_.counter.setNum(index);
    publishWhenDue();
}

void Progress::SetTextAction(const QString& action)
{
    state_.action = tr("En cours: ") + action;
    publishWhenDue();
}

void Progress::SetText(const QString& text)
{
    state_.text = text;
    // Shown at once, whatever the time since the last update.
    publish();
}

void Progress::publishWhenDue()
{
    // A skipped update is not lost: the state keeps it for the next publication.
    if (progressHandler && steadyMilliseconds() - publishedAt_ >= repaintIntervalMs)
        publish();
}

void Progress::publish()
{
    if (!progressHandler)
        return;
    progressHandler->showProgress(state_);
    // Read after the handler returns, so the time spent drawing does not count toward the
    // interval.
    publishedAt_ = steadyMilliseconds();
}

void restartChronometer()
{
    chronometerStart = steadyMilliseconds();
}

QString elapsedTimeText()
{
    constexpr qint64 msPerDay = 24 * 3600 * 1000;
    // `QTime` covers a single day, so the count wraps: 25 hours show as 01h. The remainder also
    // fits in an `int`.
    const qint64 elapsed = (steadyMilliseconds() - chronometerStart) % msPerDay;
    return QTime::fromMSecsSinceStartOfDay(int(elapsed)).toString("hh'h 'mm'mn 'ss's 'zzz'ms'");
}

QString DureeDuCalcul()
{
    return tr("Durée du calcul: ") + elapsedTimeText();
}

} // namespace quimbel
