#include "core/foundation/files/named_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/private_display.h"
#include "support/foundation/test_environment.h"
#include "support/symbol_editor/plenor_test.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QToolButton>

namespace quimbel::plenor {

namespace {

/// What the program takes to handle a click or a key after the X server delivered it.
constexpr int handledMs = 300;
constexpr int answerAttempts = 5;
constexpr int answeredMs = 2000;
/// Zoom steps out from the whole symbol.
constexpr int zoomSteps = 3;

QString peerPath()
{
    return test::programPath("../tests/clipboard_peer");
}

/// "1366x768" from xdotool's geometry of the window.
QSize sizeOf(const QString& window)
{
    static const QRegularExpression size("Geometry: (\\d+)x(\\d+)");
    const QRegularExpressionMatch found = size.match(test::xdotool({"getwindowgeometry", window}));
    return found.hasMatch() ? QSize(found.captured(1).toInt(), found.captured(2).toInt()) : QSize();
}

} // namespace

/// The real program on the test display, driven by the X server's mouse and keyboard. Where to
/// click is read from this process's own frame, laid out alike at the same size on the same file.
class RealPlenor : public PlenorTest {
protected:
    void SetUp() override
    {
        if (const QString missing = test::whyNoRealPrograms(); !missing.isEmpty())
            GTEST_SKIP() << missing.toStdString();
    }
    ~RealPlenor() override
    {
        program_.kill();
        program_.waitForFinished(test::displayPatienceMs);
    }

    /// Starts the program on that file, and this process's frame beside it as its map.
    void start(const QString& path)
    {
        program_.setProcessEnvironment(test::onTestDisplay());
        program_.setStandardOutputFile(QProcess::nullDevice());
        program_.start(test::programPath("Plenor"), {path});
        ASSERT_TRUE(program_.waitForStarted(test::displayPatienceMs));
        window_ = test::windowNamed(program_.processId(), " - Plenor");
        ASSERT_FALSE(window_.isEmpty());
        test::xdotool({"windowmove", "--sync", window_, "0", "0"});
        frame().resize(sizeOf(window_));
        frame().show();
        ASSERT_TRUE(frame().files().open(path));
        QApplication::processEvents();
        ASSERT_EQ(frame().size(), sizeOf(window_));
        // Zoomed out from the whole symbol, both keep the centre: room around it on every side.
        for (int step = 0; step < zoomSteps; ++step) {
            pressKeys("minus");
            key(Qt::Key_Minus);
        }
        QThread::msleep(handledMs);
    }

    /// A click on the frame's button of that command.
    void choose(Cmd command)
    {
        const QToolButton* button = buttonOf(command);
        ASSERT_TRUE(button) << "no button shows " << int(command);
        clickAt(button->mapTo(&frame(), button->rect().center()));
    }

    /// A click at that model point of the symbol, with the keys held ("ctrl", "shift").
    void clickModel(TPoint point, const QString& keys = {}, int button = 1)
    {
        clickAt(pixelOf(point), keys, button);
    }

    void moveToModel(TPoint point) { moveAt(pixelOf(point)); }

    /// A press at one model point and a release at the other, through a point half way.
    void dragModel(TPoint from, TPoint to)
    {
        moveToModel(from);
        test::xdotool({"mousedown", "1"});
        moveToModel({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        moveToModel(to);
        test::xdotool({"mouseup", "1"});
        QThread::msleep(handledMs);
    }

    void pressKeys(const QString& keys) { test::pressKeys(window_, keys); }

    /// Return to the program's next window holding that title, when one shows; again while it
    /// stays, as a box just shown may not take keys yet.
    bool answer(const QString& title)
    {
        const QString box = test::windowNamed(program_.processId(), title);
        if (box.isEmpty())
            return false;
        const auto shown = [&] {
            const QString pid = QString::number(program_.processId());
            return test::xdotool({"search", "--onlyvisible", "--pid", pid, "--name", title})
                .split('\n')
                .contains(box);
        };
        for (int attempt = 0; attempt < answerAttempts && shown(); ++attempt) {
            test::pressKeys(box, "Return");
            test::waitUntil([&] { return !shown(); }, answeredMs);
        }
        return !shown();
    }

    QProcess program_;
    QString window_;

private:
    const QToolButton* buttonOf(Cmd command)
    {
        for (QObject* user : frame().commands().action(command).associatedObjects()) {
            const auto* button = qobject_cast<const QToolButton*>(user);
            if (button && button->isVisible())
                return button;
        }
        return nullptr;
    }

    QPoint pixelOf(TPoint point)
    {
        const QPoint pixel = window().viewport().ModeleVersEcran(point).toPoint();
        return window().view().viewport()->mapTo(&frame(), pixel);
    }

    void moveAt(QPoint pixel)
    {
        const QString x = QString::number(pixel.x());
        const QString y = QString::number(pixel.y());
        test::xdotool({"mousemove", "--window", window_, "--sync", x, y});
        QThread::msleep(handledMs);
    }

    void clickAt(QPoint pixel, const QString& keys = {}, int button = 1)
    {
        moveAt(pixel);
        if (!keys.isEmpty())
            test::xdotool({"keydown", keys});
        test::xdotool({"click", QString::number(button)});
        if (!keys.isEmpty())
            test::xdotool({"keyup", keys});
        QThread::msleep(handledMs);
    }
};

TEST_F(RealPlenor, AnOutlineACircleAndAPinDrawnByTheMouseAreSavedInTheFile)
{
    const QString path = test::scratchPath("dessin.xsy");
    writeSymbolFile(sampleSymbol(), path);
    start(path);
    const QByteArray before = readNamedFile(path);

    choose(Cmd::NewOutline);
    clickModel({8400, 9200});
    clickModel({9600, 9600}, "ctrl"); // Ctrl keeps the segment level with its first corner.
    clickModel({9600, 9600}, {}, 3);  // A right click ends the chain.
    choose(Cmd::NewCircle);
    clickModel({11200, 9200});
    clickModel({12000, 10000}); // At 45°: the circle touches the row and column of the first.
    choose(Cmd::NewPin);
    ASSERT_TRUE(answer("broche")); // The pin dialog's OK.
    clickModel({12000, 11200});
    pressKeys("Escape");
    pressKeys("ctrl+s");
    // The dialog proposed number 1 at its first use, which the sample has already.
    ASSERT_TRUE(answer("Avertissement"));
    ASSERT_TRUE(test::waitUntil([&] { return readNamedFile(path) != before; }));

    const TSymbole saved = readSymbolFile(path);
    const TSymbole sample = sampleSymbol();
    ASSERT_EQ(saved.LCo.size(), sample.LCo.size() + 1);
    EXPECT_EQ(saved.LCo.back().A1, TPoint(8400, 9200));
    EXPECT_EQ(saved.LCo.back().A2, TPoint(9600, 9200));
    ASSERT_EQ(saved.LAr.size(), 1u);
    EXPECT_EQ(saved.LAr[0].Pos, TPoint(11600, 9600));
    EXPECT_EQ(saved.LAr[0].Rayon, 400);
    ASSERT_EQ(saved.LBr.size(), sample.LBr.size() + 1);
    EXPECT_EQ(saved.LBr.back().Pos, TPoint(12000, 11200));
    EXPECT_EQ(saved.LBr.back().Num, "1");
}

namespace {

/// Another program on the same display, reading or filling the system clipboard.
class ClipboardPeer {
public:
    ClipboardPeer() { peer_.setProcessEnvironment(test::onTestDisplay()); }
    ~ClipboardPeer()
    {
        peer_.kill();
        peer_.waitForFinished(test::displayPatienceMs);
    }

    /// The bytes of that format, once a program offers it.
    QByteArray read(const QString& format)
    {
        peer_.start(peerPath(), {"read", format});
        if (!peer_.waitForFinished(test::displayPatienceMs) || peer_.exitCode() != 0)
            return {};
        return peer_.readAllStandardOutput();
    }

    /// Holds that text on the clipboard until another program takes it.
    bool offer(const QString& text)
    {
        peer_.start(peerPath(), {"write", text});
        return peer_.waitForReadyRead(test::displayPatienceMs) &&
               peer_.readLine().trimmed() == "offered";
    }

private:
    QProcess peer_;
};

} // namespace

TEST_F(RealPlenor, APartCopiedReachesOtherProgramsAsAPictureOfATenthOfAMillimetreAPixel)
{
    const QString path = test::scratchPath("copie.xsy");
    writeSymbolFile(sampleSymbol(), path);
    start(path);
    pressKeys("ctrl+c");                     // "Copier une partie".
    dragModel({9000, 9000}, {11000, 11200}); // Both pins and the outline.

    ClipboardPeer other;
    const QImage picture = QImage::fromData(other.read("image/png"), "PNG");
    // 8 mm between the pins and the 2 mm line of the lower one.
    EXPECT_EQ(picture.size(), QSize(1, 100));
    EXPECT_TRUE(answer("Confirmation")); // "Cette partie est copiée".
}

TEST_F(RealPlenor, PastingAPartIgnoresWhatAnotherProgramPutOnTheClipboardSince)
{
    const QString path = test::scratchPath("collage.xsy");
    writeSymbolFile(sampleSymbol(), path);
    start(path);
    const QByteArray before = readNamedFile(path);
    pressKeys("ctrl+c");
    dragModel({9000, 9000}, {11000, 11200});
    ASSERT_TRUE(answer("Confirmation"));

    ClipboardPeer other;
    ASSERT_TRUE(other.offer("du texte d'un autre programme"));
    pressKeys("ctrl+v"); // "Coller la partie": the part, as Plenor keeps it.
    moveToModel({11600, 10400});
    clickModel({11600, 10400});
    pressKeys("Escape");
    pressKeys("ctrl+s");
    ASSERT_TRUE(answer("Avertissement")); // The copies' pin numbers repeat the originals'.
    ASSERT_TRUE(test::waitUntil([&] { return readNamedFile(path) != before; }));
    const TSymbole saved = readSymbolFile(path);
    EXPECT_EQ(saved.LBr.size(), 2 * sampleSymbol().LBr.size());
    EXPECT_EQ(saved.LCo.size(), 2 * sampleSymbol().LCo.size());
}

} // namespace quimbel::plenor
