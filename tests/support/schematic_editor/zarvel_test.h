#pragma once

#include "schematic_editor/commands/command_tags.h"
#include "schematic_editor/frame/main_frame.h"
#include "schematic_editor/window/schematic_window.h"
#include "support/model/sketch.h"
#include "support/widgets/modals.h"
#include "support/widgets/ui.h"

#include <gmock/gmock.h>

namespace quimbel::zarvel {

/// Runs the real frame with factory options, and drives it by mouse and key events. Points are in
/// the model; the whole folio is in view, so use points on the snap step (2 mm).
class ZarvelTest : public testing::Test {
public:
    /// The text that saving would write, without the views, which take no undo step.
    static QString savedText(const TSchema& schematic);

protected:
    ZarvelTest();
    ~ZarvelTest() override;

    TMDI& frame() { return *frame_; }
    TChild& window() { return *frame_->activeChild(); }
    const TSchema& schema() { return window().document(); }

    /// A new frame, on the settings that the previous one left.
    void restart();

    /// Shows that schematic in a new window.
    TChild& open(TSchema schematic = Sketch());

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
    QString savedText() { return savedText(schema()); }
    /// The help line or the message of the status bar.
    QString statusText();

    /// Leaves a picture of the whole frame in the gallery.
    void photograph(const QString& name);

private:
    void sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers);

    std::unique_ptr<TMDI> frame_;
    Qt::MouseButtons held_;
};

} // namespace quimbel::zarvel
