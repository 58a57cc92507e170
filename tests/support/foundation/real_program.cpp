/*
 * Starts a program of the suite on the test display and plays a user's pointer and keyboard to it
 * through xdotool. While a RealProgram lives it is the installed launcher, so what the tested code
 * launches arrives at its start(). The gestures are built on moveTo() and end in fixed pauses, as
 * nothing reports that the window has handled them.
 */
#include "support/foundation/real_program.h"

#include "support/foundation/test_environment.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace quimbel::test {

namespace {

/// What a window takes to handle a click or a drag before the next gesture.
constexpr int afterGestureMs = 500;
/// Between two moves of the pointer, so that a drag sees each one.
constexpr int stepMs = 100;
constexpr int dragSteps = 10;

} // namespace

void photographDisplay(const QString& name)
{
    QProcess camera;
    camera.setProcessEnvironment(onTestDisplay());
    camera.start("import", {"-window", "root", galleryPath(name + ".png")});
    camera.waitForFinished(displayPatienceMs);
}

RealProgram::RealProgram(QString program)
    : program_(std::move(program)), beside_(suiteProgramPath(program_)),
      linked_(!QFileInfo::exists(beside_)), previous_(installLauncher(this))
{
    // linked_ was settled before this link exists, so the destructor removes only a link made here
    // and leaves a program that already lay there.
    if (linked_)
        QFile::link(programPath(program_), beside_);
}

RealProgram::~RealProgram()
{
    // Each launcher puts back the one it found, so nested ones must be destroyed in the reverse
    // order of their creation.
    installLauncher(previous_);
    stop();
    if (linked_)
        QFile::remove(beside_);
}

// The program and folder asked for are ignored: program_ is what runs, and only the arguments are
// passed on and kept.
bool RealProgram::start(const QString&, const QStringList& arguments, const QString&)
{
    process_.setProcessEnvironment(onTestDisplay());
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.start(programPath(program_), arguments);
    arguments_ = arguments;
    return process_.waitForStarted(displayPatienceMs);
}

void RealProgram::stop()
{
    if (!isRunning())
        return;
    process_.kill();
    process_.waitForFinished(displayPatienceMs);
}

QString RealProgram::windowNamed(const QString& title) const
{
    return test::windowNamed(process_.processId(), title);
}

bool RealProgram::closed(const QString& window)
{
    return waitUntil([&] {
        // The pattern "." takes in visible windows of any process, as long as their title is not
        // empty.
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
    QThread::msleep(afterGestureMs);
}

void RealProgram::drag(const QString& window, QPoint from, QPoint to)
{
    moveTo(window, from);
    xdotool({"mousedown", "1"});
    // Multiplying before dividing makes the last step land exactly on the target: over 50 pixels
    // the offsets are 5, 10 and so on up to 50.
    for (int step = 1; step <= dragSteps; ++step)
        moveTo(window, from + (to - from) * step / dragSteps);
    // One pixel off and back gives the window two more moves at the target before the button is
    // released.
    moveTo(window, to + QPoint(1, 1));
    moveTo(window, to);
    xdotool({"mouseup", "1"});
    QThread::msleep(afterGestureMs);
}

void RealProgram::press(const QString& window, const QString& keys)
{
    pressKeys(window, keys);
}

void RealProgram::type(const QString& window, const QString& text)
{
    // Selecting everything first makes the text replace what the field holds, and press() gives
    // the window the focus that typing needs.
    press(window, "ctrl+a");
    xdotool({"type", "--delay", "20", text});
}

} // namespace quimbel::test
