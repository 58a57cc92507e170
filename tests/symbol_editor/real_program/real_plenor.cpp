/*
 * Drives a separate Plenor process through xdotool while this process keeps its own frame open on
 * the same file at the same size and zoom. A button or model point is looked up in the local
 * frame, turned into a frame pixel and sent to the same pixel of the program's window. So start()
 * must run first, and whatever changes the view in one has to be repeated in the other. The
 * program's state is read back from its window titles.
 */
#include "real_plenor.h"

#include "support/foundation/private_display.h"
#include "support/foundation/test_environment.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QThread>
#include <QToolButton>

namespace quimbel::plenor {

namespace {

/// What the program takes to handle a click or a key after the X server delivered it. The X
/// server keeps the order of events, so the pointer's moves need less.
constexpr int handledMs = 150;
constexpr int movedMs = 50;
/// Before the caption is read, which the program sets after it handled the last event.
constexpr int settledMs = 300;
constexpr int answerAttempts = 5;
constexpr int answeredMs = 2000;
/// A save writes a small symbol at once; its warnings come within this.
constexpr int savedMs = 15'000;
/// Room for every tool button of the bars.
constexpr int frameWidth = 1600;
constexpr int frameHeight = 1150;

/// "1366x768" from xdotool's geometry of the window.
QSize sizeOf(const QString& window)
{
    static const QRegularExpression size("Geometry: (\\d+)x(\\d+)");
    const QRegularExpressionMatch found = size.match(test::xdotool({"getwindowgeometry", window}));
    return found.hasMatch() ? QSize(found.captured(1).toInt(), found.captured(2).toInt()) : QSize();
}

} // namespace

void RealPlenor::SetUp()
{
    if (const QString missing = test::whyNoRealPrograms(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
}

RealPlenor::~RealPlenor()
{
    // Killed, so that unsaved edits cannot hold the program open with a question. After a skipped
    // SetUp nothing runs and both calls return at once.
    program_.kill();
    program_.waitForFinished(test::displayPatienceMs);
}

void RealPlenor::start(const QString& path, int zoomSteps)
{
    path_ = path;
    program_.setProcessEnvironment(test::onTestDisplay());
    program_.setStandardOutputFile(QProcess::nullDevice());
    program_.start(test::programPath("Plenor"), {path});
    ASSERT_TRUE(program_.waitForStarted(test::displayPatienceMs));
    window_ = test::windowNamed(program_.processId(), " - Plenor");
    ASSERT_FALSE(window_.isEmpty());
    test::xdotool({"windowmove", "--sync", window_, "0", "0"});
    test::xdotool({"windowsize", "--sync", window_, QString::number(frameWidth),
                   QString::number(frameHeight)});
    test::waitUntil([&] { return sizeOf(window_) == QSize(frameWidth, frameHeight); });
    // Takes the size the window really has, as the wait above may end without reaching the one
    // asked for; the check below catches a frame that could not take it.
    frame().resize(sizeOf(window_));
    frame().show();
    ASSERT_TRUE(frame().files().open(path));
    QApplication::processEvents();
    ASSERT_EQ(frame().size(), sizeOf(window_));
    // Both keep the centre of the whole symbol.
    for (int step = 0; step < zoomSteps; ++step) {
        pressKeys("minus");
        key(Qt::Key_Minus);
    }
    QThread::msleep(handledMs);
}

void RealPlenor::choose(Cmd command)
{
    const QToolButton* button = buttonOf(command);
    ASSERT_TRUE(button) << "no button shows " << int(command);
    clickWidget(button);
}

void RealPlenor::clickWidget(const QWidget* control)
{
    ASSERT_TRUE(control);
    clickAt(control->mapTo(&frame(), control->rect().center()));
}

void RealPlenor::clickModel(TPoint point, const QString& keys, int button)
{
    clickAt(pixelOf(point), keys, button);
}

void RealPlenor::moveToModel(TPoint point)
{
    moveAt(pixelOf(point));
}

void RealPlenor::pressModel(TPoint point, const QString& keys)
{
    moveToModel(point);
    // Kept for releaseHeld(), which gets no arguments. The keys go down before the button, so the
    // press already counts as made with them.
    heldKeys_ = keys;
    if (!keys.isEmpty())
        test::xdotool({"keydown", keys});
    test::xdotool({"mousedown", "1"});
    held_ = true;
    QThread::msleep(handledMs);
}

void RealPlenor::releaseModel(TPoint point)
{
    moveToModel(point);
    releaseHeld();
}

void RealPlenor::releaseHeld()
{
    if (!held_)
        return;
    // The button goes up before the keys, so the program still sees them held when the drag ends.
    // Clearing the state afterwards makes a second call do nothing.
    test::xdotool({"mouseup", "1"});
    if (!heldKeys_.isEmpty())
        test::xdotool({"keyup", heldKeys_});
    held_ = false;
    heldKeys_.clear();
    QThread::msleep(handledMs);
}

void RealPlenor::dragModel(TPoint from, TPoint to, const QString& keys)
{
    pressModel(from, keys);
    // Gives the program a move with the button down before the final one: from 9000, 9000 to
    // 11000, 11200 it passes 10000, 10100.
    moveToModel({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
    releaseModel(to);
}

void RealPlenor::pressKeys(const QString& keys)
{
    // Focusing a window that has the keyboard already only costs the wait.
    if (test::xdotool({"getwindowfocus"}) == window_)
        test::xdotool({"key", keys});
    else
        test::pressKeys(window_, keys);
    QThread::msleep(handledMs);
}

void RealPlenor::typeText(const QString& text)
{
    test::xdotool({"type", "--delay", "20", text});
}

bool RealPlenor::answer(const QString& title, const QString& keys)
{
    const QString box = test::windowNamed(program_.processId(), title);
    if (box.isEmpty())
        return false;
    // Looks for this very window id, so a new box with the same title does not count as the old
    // one still open.
    const auto shown = [&] {
        const QString pid = QString::number(program_.processId());
        return test::xdotool({"search", "--onlyvisible", "--pid", pid, "--name", title})
            .split('\n')
            .contains(box);
    };
    // At most 5 tries of 2 s each, so about 10 s for a box that never closes; asking shown() first
    // keeps a key from being sent once the box is gone.
    for (int attempt = 0; attempt < answerAttempts && shown(); ++attempt) {
        test::pressKeys(box, keys);
        test::waitUntil([&] { return !shown(); }, answeredMs);
    }
    return !shown();
}

bool RealPlenor::answerTyping(const QString& title, const QString& text)
{
    const QString box = test::windowNamed(program_.processId(), title);
    if (box.isEmpty())
        return false;
    // Selects the text already in the field so that the typed one replaces it: a 5 added to a
    // proposed 1 could give 15.
    test::pressKeys(box, "ctrl+a");
    typeText(text);
    return answer(title);
}

bool RealPlenor::isModified()
{
    QThread::msleep(settledMs);
    return test::xdotool({"getwindowname", window_}).contains("* - Plenor");
}

bool RealPlenor::save()
{
    pressKeys("ctrl+s");
    // Each round looks for a box first, since warnings may come one after another, and then reads
    // the caption; the 300 ms sleep in isModified() paces the rounds.
    return test::waitUntil(
        [&] {
            // The save checks' warnings, each accepted.
            if (const QString box = otherBox(); !box.isEmpty())
                answer(box);
            return !isModified();
        },
        savedMs);
}

QString RealPlenor::otherBox()
{
    const QString pid = QString::number(program_.processId());
    const QStringList shown =
        test::xdotool({"search", "--onlyvisible", "--pid", pid, "--name", "."})
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& candidate : shown) {
        const QString title = test::xdotool({"getwindowname", candidate});
        if (candidate != window_ && !title.isEmpty() && title != "Information")
            return title;
    }
    return {};
}

bool RealPlenor::acceptBox()
{
    QString title;
    test::waitUntil([&] {
        title = otherBox();
        return !title.isEmpty();
    });
    return !title.isEmpty() && answer(title);
}

const QToolButton* RealPlenor::buttonOf(Cmd command)
{
    // An action may also belong to menus or hidden buttons, which offer no place to click in the
    // frame.
    for (QObject* user : frame().commands().action(command).associatedObjects()) {
        const auto* button = qobject_cast<const QToolButton*>(user);
        if (button && button->isVisible())
            return button;
    }
    return nullptr;
}

QPoint RealPlenor::pixelOf(TPoint point)
{
    const QPoint pixel = window().viewport().ModeleVersEcran(point).toPoint();
    QWidget* surface = window().view().viewport();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value: the test
    // fails, but the pixel is still returned.
    EXPECT_TRUE(surface->rect().contains(pixel)) << "off the view: " << point.X << ", " << point.Y;
    return surface->mapTo(&frame(), pixel);
}

void RealPlenor::moveAt(QPoint pixel)
{
    const QString x = QString::number(pixel.x());
    const QString y = QString::number(pixel.y());
    test::xdotool({"mousemove", "--window", window_, "--sync", x, y});
    QThread::msleep(movedMs);
}

void RealPlenor::clickAt(QPoint pixel, const QString& keys, int button)
{
    moveAt(pixel);
    // The keys are down only around the click, after the move, and up again before the wait, so
    // they do not reach into the next event.
    if (!keys.isEmpty())
        test::xdotool({"keydown", keys});
    test::xdotool({"click", QString::number(button)});
    if (!keys.isEmpty())
        test::xdotool({"keyup", keys});
    QThread::msleep(handledMs);
}

} // namespace quimbel::plenor
