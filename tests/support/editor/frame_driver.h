#pragma once

#include "core/editor/window/editor_window.h"
#include "core/foundation/geometry/point.h"
#include "support/foundation/test_environment.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace quimbel::test {

/// Runs an editor's real frame and drives its active window by mouse and key events. Points are
/// in the model.
template <typename Frame>
class FrameDriver : public testing::Test {
protected:
    Frame& frame() { return *frame_; }

    /// A new frame, on the settings that the previous one left.
    void restart()
    {
        frame_.reset();
        frame_ = std::make_unique<Frame>();
        frame_->resize(1366, 768);
        frame_->show();
        frame_->activateWindow();
        QApplication::processEvents();
    }

    void moveTo(TPoint point, Qt::KeyboardModifiers keys = {})
    {
        sendMouse(QEvent::MouseMove, point, Qt::NoButton, keys);
    }
    void press(TPoint point, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers keys = {})
    {
        moveTo(point, keys);
        held_ |= button;
        sendMouse(QEvent::MouseButtonPress, point, button, keys);
    }
    void release(TPoint point, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers keys = {})
    {
        held_ &= ~button;
        sendMouse(QEvent::MouseButtonRelease, point, button, keys);
    }
    void click(TPoint point, Qt::KeyboardModifiers keys = {})
    {
        press(point, Qt::LeftButton, keys);
        release(point, Qt::LeftButton, keys);
    }
    /// As the system sends it: a click, then the second press as a double click.
    void doubleClick(TPoint point, Qt::KeyboardModifiers keys = {})
    {
        click(point, keys);
        held_ |= Qt::LeftButton;
        sendMouse(QEvent::MouseButtonDblClick, point, Qt::LeftButton, keys);
        release(point, Qt::LeftButton, keys);
    }
    void rightClick(TPoint point, Qt::KeyboardModifiers keys = {})
    {
        press(point, Qt::RightButton, keys);
        release(point, Qt::RightButton, keys);
    }
    void drag(TPoint from, TPoint to, Qt::KeyboardModifiers keys = {})
    {
        press(from);
        moveTo(to, keys);
        release(to, Qt::LeftButton, keys);
    }
    void key(Qt::Key code, Qt::KeyboardModifiers keys = {})
    {
        frame_->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(&activeWindow().view(), code, keys);
    }
    void type(const QString& characters) { QTest::keyClicks(&activeWindow().view(), characters); }

    /// The help line or the message of the status bar.
    QString statusText() { return frame_->template findChild<QLabel*>("Pan3")->text(); }

    /// Leaves a picture of the whole frame in the gallery.
    void photograph(const QString& name)
    {
        QApplication::processEvents();
        saveToGallery(frame_->grab().toImage(), name);
    }

private:
    EditorWindow& activeWindow() { return *frame_->activeWindow(); }

    void sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button,
                   Qt::KeyboardModifiers keys)
    {
        QWidget* surface = activeWindow().view().viewport();
        const QPointF pixel = activeWindow().viewport().ModeleVersEcran(point);
        QMouseEvent event(type, pixel, surface->mapToGlobal(pixel), button, held_, keys);
        QApplication::sendEvent(surface, &event);
        QApplication::processEvents();
    }

    std::unique_ptr<Frame> frame_;
    Qt::MouseButtons held_;
};

} // namespace quimbel::test
