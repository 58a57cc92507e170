#include "support/foundation/real_program.h"

#include "support/foundation/test_environment.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QThread>

namespace quimbel::test {

namespace {

constexpr const char* displayVariable = "QUIMBEL_TEST_DISPLAY";
constexpr int waitMs = 60'000;
/// What a window just shown or focused takes before it handles keys.
constexpr int settleMs = 500;
constexpr int pollMs = 100;
/// Between two moves of the pointer, so that a drag sees each one.
constexpr int stepMs = 100;
constexpr int dragSteps = 10;

/// A virtual X server for this process alone, on a display that it chooses itself; wide enough
/// for the programs' first size.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        server_.start("Xvfb",
                      {"-displayfd", "1", "-screen", "0", "1400x1024x24", "-nolisten", "tcp"});
        if (server_.waitForStarted(waitMs) && server_.waitForReadyRead(waitMs))
            name_ = ':' + QString::fromLocal8Bit(server_.readLine()).trimmed();
    }
    ~PrivateDisplay()
    {
        server_.terminate();
        server_.waitForFinished(waitMs);
    }
    const QString& name() const { return name_; }

private:
    QProcess server_;
    QString name_;
};

QProcessEnvironment onTestDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", testDisplay());
    return environment;
}

} // namespace

QString testDisplay()
{
    if (const QString named = qEnvironmentVariable(displayVariable); !named.isEmpty())
        return named;
    static const PrivateDisplay own;
    return own.name();
}

QString xdotool(const QStringList& arguments)
{
    QProcess tool;
    tool.setProcessEnvironment(onTestDisplay());
    tool.start("xdotool", arguments);
    if (!tool.waitForFinished(waitMs) || tool.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

void photographDisplay(const QString& name)
{
    QProcess camera;
    camera.setProcessEnvironment(onTestDisplay());
    camera.start("import", {"-window", "root", galleryPath(name + ".png")});
    camera.waitForFinished(waitMs);
}

bool waitUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > waitMs)
            return false;
        QThread::msleep(pollMs);
    }
    return true;
}

RealProgram::RealProgram(QString program)
    : program_(std::move(program)), beside_(suiteProgramPath(program_)),
      linked_(!QFileInfo::exists(beside_)), previous_(installLauncher(this))
{
    if (linked_)
        QFile::link(programPath(program_), beside_);
}

RealProgram::~RealProgram()
{
    installLauncher(previous_);
    stop();
    if (linked_)
        QFile::remove(beside_);
}

bool RealProgram::start(const QString&, const QStringList& arguments, const QString&)
{
    QProcessEnvironment environment = onTestDisplay();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process_.setProcessEnvironment(environment);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(programPath(program_), arguments);
    arguments_ = arguments;
    return process_.waitForStarted(waitMs);
}

void RealProgram::stop()
{
    if (!isRunning())
        return;
    process_.kill();
    process_.waitForFinished(waitMs);
}

QString RealProgram::windowNamed(const QString& title) const
{
    const QString pid = QString::number(process_.processId());
    QString found;
    waitUntil([&] {
        found = xdotool({"search", "--all", "--onlyvisible", "--pid", pid, "--name", title})
                    .section('\n', 0, 0);
        return !found.isEmpty();
    });
    return found;
}

bool RealProgram::closed(const QString& window)
{
    return waitUntil([&] {
        const QStringList shown = xdotool({"search", "--all", "--onlyvisible", "--name", "."})
                                      .split('\n', Qt::SkipEmptyParts);
        return !shown.contains(window);
    });
}

void RealProgram::moveTo(const QString& window, QPoint point)
{
    xdotool(
        {"mousemove", "--window", window, QString::number(point.x()), QString::number(point.y())});
    QThread::msleep(stepMs);
}

void RealProgram::click(const QString& window, QPoint point)
{
    moveTo(window, point);
    xdotool({"click", "1"});
    QThread::msleep(settleMs);
}

void RealProgram::drag(const QString& window, QPoint from, QPoint to)
{
    moveTo(window, from);
    xdotool({"mousedown", "1"});
    for (int step = 1; step <= dragSteps; ++step)
        moveTo(window, from + (to - from) * step / dragSteps);
    moveTo(window, to + QPoint(1, 1));
    moveTo(window, to);
    xdotool({"mouseup", "1"});
    QThread::msleep(settleMs);
}

void RealProgram::press(const QString& window, const QString& keys)
{
    // A window just shown may still take the focus back to its owner.
    waitUntil([&] {
        xdotool({"windowfocus", "--sync", window});
        QThread::msleep(settleMs);
        return xdotool({"getwindowfocus"}) == window;
    });
    xdotool({"key", keys});
}

void RealProgram::type(const QString& window, const QString& text)
{
    press(window, "ctrl+a");
    xdotool({"type", "--delay", "20", text});
}

} // namespace quimbel::test
