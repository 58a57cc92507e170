#pragma once

#include <QString>

#include <functional>

namespace quimbel {

/// What the wait window shows of a long operation.
struct ProgressState {
    QString caption;
    bool withBar = true; ///< Else `text` stands in the bar's place.
    bool showTime = true;
    bool showAction = true;
    int position = 0;
    int maximum = 100;
    QString text;
    QString action;  ///< Complete, with its "En cours: ".
    QString counter; ///< Number of the item in hand.
    /// With one, the work may be stopped from where it is shown.
    std::function<void()> stop = {};
};

/// Shows progress: the wait window in a program, a recorder in a test.
class ProgressHandler {
public:
    virtual ~ProgressHandler() = default;
    /// Called when an operation starts and as it goes on, at a pace that the eye can follow.
    virtual void showProgress(const ProgressState& state) = 0;
    /// Called when the outermost operation ends.
    virtual void hideProgress() = 0;
};

/// Returns the previous handler. With none, long operations run silently.
ProgressHandler* installProgressHandler(ProgressHandler* handler);

/// Shows a long operation for as long as it lives. Scopes nest: the innermost is shown.
/// Feeding it costs next to nothing, so it can be done for every item.
class Progress {
public:
    struct Options {
        bool withBar = true;
        bool showTime = true;
        bool showAction = true;
        /// Asks the work to stop; the work itself watches for it. The wait window, modal,
        /// offers it as a button, as no other control can be reached meanwhile.
        std::function<void()> stop = {};
    };

    explicit Progress(const QString& caption, int maximum = 100);
    Progress(const QString& caption, Options options);
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    ~Progress();

    /// Also takes the bar back to its start.
    void SetMax(int maximum);
    /// Past the maximum, the bar starts again.
    void Inc(int step = 1);
    void Inc_et_SetTextLabNb(int index);
    void SetTextLabNB(int index);
    void SetTextAction(const QString& action);
    void SetText(const QString& text);

private:
    void publishWhenDue();
    void publish();

    ProgressState state_;
    Progress* outer_;
    qint64 publishedAt_ = 0;
};

/// The program's chronometer. A journal header restarts it.
void restartChronometer();
/// Time on the chronometer, as in "00h 01mn 05s 250ms".
QString elapsedTimeText();
QString DureeDuCalcul();

} // namespace quimbel
