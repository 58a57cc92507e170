#pragma once

#include "cabinet_editor/commands/command_tags.h"
#include "cabinet_editor/frame/main_frame.h"
#include "cabinet_editor/window/cabinet_window.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <gmock/gmock.h>

namespace quimbel::mokran {

/// Runs the real frame with factory options, and drives it by mouse and key events. Points are in
/// the model; the whole folio is in view, so use points on the snap step (2 mm).
class MokranTest : public testing::Test {
public:
    /// The text that saving would write, without the views, which take no undo step.
    static QString savedText(const TArmoire& cabinet);

protected:
    MokranTest();
    ~MokranTest() override;

    TMDI& frame() { return *frame_; }
    TChild& window() { return *frame_->activeChild(); }
    const TArmoire& cabinet() { return window().document(); }

    /// A new frame, on the settings that the previous one left.
    void restart();

    /// Shows that cabinet in a new window; one without a name is given one in the scratch
    /// folder, and one without folios a blank A4 folio.
    TChild& open(TArmoire cabinet = {}, DocumentOrigin origin = {});

    /// As its menu item or its button does; a disabled command fails the test.
    void run(Cmd command);

    void moveTo(TPoint point, Qt::KeyboardModifiers keys = {});
    void press(TPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers = {});
    void release(TPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers = {});
    void click(TPoint point, Qt::KeyboardModifiers keys = {});
    void rightClick(TPoint point, Qt::KeyboardModifiers keys = {});
    void drag(TPoint from, TPoint to, Qt::KeyboardModifiers keys = {});
    void key(Qt::Key code, Qt::KeyboardModifiers keys = {});
    void type(const QString& characters);

    /// That of the active window.
    QString savedText() { return savedText(cabinet()); }
    /// The help line or the message of the status bar.
    QString statusText();

    /// Leaves a picture of the whole frame in the gallery.
    void photograph(const QString& name);

private:
    void sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers);

    std::unique_ptr<TMDI> frame_;
    Qt::MouseButtons held_;
};

} // namespace quimbel::mokran
