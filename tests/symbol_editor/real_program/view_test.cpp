#include "real_plenor.h"

#include "core/foundation/files/named_file.h"
#include "core/model/symbol/symbol_file.h"
#include "support/foundation/private_display.h"
#include "support/foundation/test_environment.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QThread>
#include <QWheelEvent>

namespace quimbel::plenor {

namespace {

constexpr int pinY = 2000;
constexpr TPoint pinAt{2800, pinY};
/// A pixel of the window finer than a hundredth of a millimetre.
constexpr double finestZoom = 20;
constexpr int metricGrid = 400;
constexpr int milsGrid = 254;
/// Pixels around a grid mark's place that its dots may take.
constexpr int markReach = 2;
/// Past the symbol's right and lower edges.
constexpr int rightOfSymbol = 3400;
constexpr int belowSymbol = 2400;
/// How far the pointer goes from the pin when the zoom is checked.
constexpr QPoint shiftPixels{40, 0};
/// More than either zoom limit needs.
constexpr int zoomGestures = 30;
constexpr int wheelNotches = 200;
constexpr int notchMs = 20;
/// The wheel's last notches handled.
constexpr int zoomedMs = 1000;
/// Between a mark of one grid and any of the other, in the model.
constexpr int apart = 100;

/// A pin and an outline 12 mm long: the whole symbol fills the window at a zoom past 20.
TSymbole snapSymbol()
{
    TSymbole symbol = PlenorTest::sampleSymbol();
    symbol.Origine = {2000, 1600};
    symbol.LBr.resize(1);
    TBroche& pin = symbol.LBr[0];
    pin.Pos = pin.PosNom = pin.PosNum = pinAt;
    symbol.LCo = {TContour({2000, 1600}, {3200, 1600})};
    return symbol;
}

bool inkedAround(const QImage& picture, QPoint at)
{
    const QRgb background = picture.pixel(at + QPoint(markReach + 3, markReach + 3));
    for (int dy = -markReach; dy <= markReach; ++dy) {
        for (int dx = -markReach; dx <= markReach; ++dx) {
            if (picture.pixel(at + QPoint(dx, dy)) != background)
                return true;
        }
    }
    return false;
}

/// The first multiple of `step` past `from` that lies at least `apart` from every multiple of
/// `other`.
int lineApartFrom(int from, int step, int other, int apart)
{
    for (int line = (from / step + 1) * step;; line += step) {
        const int offset = line % other;
        if (std::min(offset, other - offset) >= apart)
            return line;
    }
}

} // namespace

class RealView : public RealPlenor {
protected:
    /// Chooses in the frame's snap list the first step whose caption starts so.
    void chooseSnap(const QString& caption)
    {
        clickWidget(frame().findChild<QComboBox*>("Accro"));
        typeText(caption);
        pressKeys("Return");
    }

    /// Drags the pin to that point and reads where the saved file has it; undone after.
    TPoint pinDraggedTo(TPoint to, const QString& keys = {})
    {
        choose(Cmd::Move);
        dragModel(pinAt, to, keys);
        pressKeys("Escape");
        if (!save())
            return {};
        const TPoint saved = readSymbolFile(path_).LBr[0].Pos;
        pressKeys("ctrl+z");
        return saved;
    }

    /// Drags the pin with Shift, by a few pixels, and compares the saved place with what this
    /// process's view finds under the pointer: they differ unless both have the same zoom.
    void expectSameViewAsTheProgram()
    {
        const QPoint pixel = window().viewport().ModeleVersEcran(pinAt).toPoint() + shiftPixels;
        const TPoint under = window().viewport().EcranVersModele(pixel, 1);
        EXPECT_NE(under, pinAt);
        EXPECT_EQ(pinDraggedTo(under, "shift"), under);
    }

    /// Key S puts the symbol's origin at the snapped pointer, a few pixels from the pin: where
    /// this process's view snaps that pixel, unless the zooms differ. For views too coarse to
    /// grab the pin.
    void expectSameSnapAsTheProgram()
    {
        const QPoint pixel = window().viewport().ModeleVersEcran(pinAt).toPoint() + shiftPixels;
        moveToModel(window().viewport().EcranVersModele(pixel, 1));
        const TPoint snapped =
            window().viewport().EcranVersModele(pixel, window().viewport().Accro());
        EXPECT_NE(snapped, snapSymbol().Origine);
        pressKeys("s");
        ASSERT_TRUE(save());
        EXPECT_EQ(readSymbolFile(path_).Origine, snapped);
    }

    /// The wheel turned towards the user over that point, here as the program gets it, until
    /// the zoom stays.
    void wheelTowardsUserUntilStopped(TPoint over)
    {
        moveToModel(over);
        QWidget* surface = window().view().viewport();
        const QPointF pixel = window().viewport().ModeleVersEcran(over);
        double before = 0;
        int notches = 0;
        for (; notches < wheelNotches && window().viewport().Zoom != before; ++notches) {
            before = window().viewport().Zoom;
            QWheelEvent wheel(pixel, surface->mapToGlobal(pixel), {},
                              {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(surface, &wheel);
            QApplication::processEvents();
        }
        // The program gets as many, and more past the limit: one run of the wheel.
        test::xdotool({"click", "--repeat", QString::number(notches + 2), "--delay",
                       QString::number(notchMs), "5"});
        QThread::msleep(zoomedMs);
    }

    /// Zoom-zone clicks on that point, here as in the program, until the zoom stays.
    void zoomOnUntilStopped(TPoint point)
    {
        choose(Cmd::ZoomZone);
        run(Cmd::ZoomZone);
        double before = 0;
        for (int gesture = 0; gesture < zoomGestures && window().viewport().Zoom != before;
             ++gesture) {
            before = window().viewport().Zoom;
            clickModel(point);
            click(point);
        }
        pressKeys("Escape");
        key(Qt::Key_Escape);
    }

    /// The program's window as the X server shows it.
    QImage screenshot()
    {
        const QString file = test::scratchPath("ecran.png");
        QProcess camera;
        camera.setProcessEnvironment(test::onTestDisplay());
        camera.start("import", {"-window", window_, file});
        camera.waitForFinished(test::displayPatienceMs);
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(RealView, TheRealPointerSnapsToFourMillimetresUnlessShiftIsHeld)
{
    const QString path = test::scratchPath("accrochage.xsy");
    writeSymbolFile(snapSymbol(), path);
    ASSERT_NO_FATAL_FAILURE(start(path, 0));
    ASSERT_GE(window().viewport().Zoom, finestZoom);
    chooseSnap("4");

    EXPECT_EQ(pinDraggedTo({2201, pinY}), TPoint(2400, pinY)); // 2.01 mm past a step: 4.
    EXPECT_EQ(pinDraggedTo({2199, pinY}), TPoint(2000, pinY)); // 1.99 mm: 0.
    EXPECT_EQ(pinDraggedTo({2199, pinY}, "shift"), TPoint(2199, pinY));
}

TEST_F(RealView, OneHundredMilsRepaintsTheGridInMils)
{
    const QString path = test::scratchPath("mils.xsy");
    writeSymbolFile(snapSymbol(), path);
    ASSERT_NO_FATAL_FAILURE(start(path));
    chooseSnap("4");
    // Marks of either grid, below and right of the symbol, where the other grid has none.
    const QPoint metricMark = pixelOf({lineApartFrom(rightOfSymbol, metricGrid, milsGrid, apart),
                                       lineApartFrom(belowSymbol, metricGrid, milsGrid, apart)});
    const QPoint milsMark = pixelOf({lineApartFrom(rightOfSymbol, milsGrid, metricGrid, apart),
                                     lineApartFrom(belowSymbol, milsGrid, metricGrid, apart)});

    const QImage metric = screenshot();
    chooseSnap("100");
    const QImage mils = screenshot();

    EXPECT_TRUE(inkedAround(metric, metricMark));
    EXPECT_FALSE(inkedAround(metric, milsMark));
    EXPECT_FALSE(inkedAround(mils, metricMark));
    EXPECT_TRUE(inkedAround(mils, milsMark));
}

TEST_F(RealView, ZoomStopsAtItsLimits)
{
    const QString path = test::scratchPath("zoom.xsy");
    writeSymbolFile(snapSymbol(), path);
    ASSERT_NO_FATAL_FAILURE(start(path, 0));

    zoomOnUntilStopped(pinAt);
    EXPECT_LE(window().viewport().Zoom, maximumZoom);
    EXPECT_GT(window().viewport().Zoom * 2, maximumZoom);
    expectSameViewAsTheProgram();

    wheelTowardsUserUntilStopped(pinAt);
    EXPECT_GE(window().viewport().Zoom, minimumZoom);
    EXPECT_LT(window().viewport().Zoom, 2 * minimumZoom);
    expectSameSnapAsTheProgram();
}

TEST_F(RealView, TheHandAndTheZoomRectangleMoveTheViewAsHere)
{
    const QString path = test::scratchPath("main.xsy");
    writeSymbolFile(snapSymbol(), path);
    ASSERT_NO_FATAL_FAILURE(start(path));

    choose(Cmd::Hand);
    run(Cmd::Hand);
    const QPoint pinBefore = pixelOf(pinAt);
    dragModel({3600, 2400}, {3200, 2000});
    drag({3600, 2400}, {3200, 2000});
    EXPECT_NE(pixelOf(pinAt), pinBefore); // The drawing follows the hand.
    pressKeys("Escape");
    key(Qt::Key_Escape);
    expectSameViewAsTheProgram();

    choose(Cmd::ZoomZone);
    run(Cmd::ZoomZone);
    const double zoom = window().viewport().Zoom;
    dragModel({1600, 1200}, {3600, 2400});
    drag({1600, 1200}, {3600, 2400});
    EXPECT_GT(window().viewport().Zoom, zoom);
    pressKeys("Escape");
    key(Qt::Key_Escape);
    expectSameViewAsTheProgram();
}

} // namespace quimbel::plenor
