/*
 * Gives tests an X display and drives windows on it by running xdotool as a child process. The
 * commands go through testDisplay(), which takes the display named in the environment or else
 * starts one Xvfb on first use and keeps it until the process exits. Failed commands come back as
 * empty strings, and waitUntil() turns such single queries into bounded waits for a window or the
 * focus.
 */
#include "support/foundation/private_display.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>

namespace quimbel::test {

namespace {

constexpr const char* displayVariable = "QUIMBEL_TEST_DISPLAY";
/// What a window just shown or focused takes before it handles keys.
constexpr int settleMs = 500;
constexpr int pollMs = 100;

/// A virtual X server for this process alone, on a display that it chooses itself.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        // Xvfb picks a free display and writes its number to descriptor 1, its standard output: a
        // line "99" becomes ":99". If either wait fails, the name stays empty.
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
        if (server_.waitForStarted(displayPatienceMs) &&
            server_.waitForReadyRead(displayPatienceMs))
            name_ = ':' + QString::fromLocal8Bit(server_.readLine()).trimmed();
    }
    ~PrivateDisplay()
    {
        server_.terminate();
        server_.waitForFinished(displayPatienceMs);
    }
    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

} // namespace

QString testDisplay()
{
    if (const QString named = qEnvironmentVariable(displayVariable); !named.isEmpty())
        return named;
    // Built once, even if Xvfb fails: later calls then get the same empty name and do not try
    // again.
    static const PrivateDisplay own;
    return own.name();
}

QString whyNoRealPrograms()
{
    if (testDisplay().isEmpty())
        return "no X display for the real programs: Xvfb could not start";
    if (QStandardPaths::findExecutable("xdotool").isEmpty())
        return "xdotool is not installed";
    return {};
}

QProcessEnvironment onTestDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", testDisplay());
    environment.insert("QT_QPA_PLATFORM", "xcb");
    return environment;
}

QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(onTestDisplay());
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(displayPatienceMs) || tool.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

bool waitUntil(const std::function<bool()>& done, int patienceMs)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tried before the clock is read, so it runs at least once whatever the
    // patience.
    while (!done()) {
        if (clock.elapsed() > patienceMs)
            return false;
        QThread::msleep(pollMs);
    }
    return true;
}

QString windowNamed(qint64 processId, const QString& name)
{
    const QString pid = QString::number(processId);
    QString found;
    waitUntil([&] {
        // With --all a window must match both the process and the title; of several matches the
        // first line is kept.
        found = xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", name})
                    .section('\n', 0, 0);
        return !found.isEmpty();
    });
    return found;
}

void pressKeys(const QString& window, const QString& keys)
{
    // A window just shown may still take the focus back to its owner.
    waitUntil([&] {
        // The focus is asked for again after the pause, and taken again if it has moved meanwhile.
        xdotool({"windowfocus", "--sync", window});
        QThread::msleep(settleMs);
        return xdotool({"getwindowfocus"}) == window;
    });
    xdotool({"key", keys});
}

} // namespace quimbel::test
