#pragma once

#include "support/widgets/modals.h"
#include "symbol_editor/commands/command_tags.h"
#include "symbol_editor/frame/main_frame.h"
#include "symbol_editor/window/symbol_window.h"

#include <gmock/gmock.h>

namespace quimbel::plenor {

/// Runs the real frame with factory options, and drives it by mouse and key events. Points are
/// in the model.
class PlenorTest : public testing::Test {
public:
    /// Two pins 8 mm apart, an outline between them and a set origin and designator: a symbol
    /// that saves without a question.
    static TSymbole sampleSymbol();
    /// One object of every kind: outline, arc, curve, closed outline, plain background, pins,
    /// mini drawing, text, SVG image, and a cross-reference table.
    static TSymbole showcaseSymbol();
    /// The symbol's file, as the save writes it.
    static QString fileTextOf(const TSymbole& symbol);

protected:
    PlenorTest();
    ~PlenorTest() override;

    TMDI& frame() { return *frame_; }
    TChild& window() { return *frame_->activeChild(); }
    const TSymbole& symbol() { return window().symbol(); }
    QString fileText() { return fileTextOf(symbol()); }

    /// A new frame, on the settings that the previous one left.
    void restart();

    /// Shows that symbol in a new window, as read from `name` in the scratch folder.
    TChild& open(TSymbole symbol = sampleSymbol(), const QString& name = "essai.xsy");

    /// As its menu item or its button does; a disabled command fails the test.
    void run(Cmd command);

    void moveTo(TPoint point, Qt::KeyboardModifiers keys = {});
    void press(TPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers = {});
    void release(TPoint point, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers = {});
    void click(TPoint point, Qt::KeyboardModifiers keys = {});
    void drag(TPoint from, TPoint to, Qt::KeyboardModifiers keys = {});
    /// Keys go to the drawing surface, with the pointer where it last was.
    void key(Qt::Key code, Qt::KeyboardModifiers keys = {});
    void type(const QString& characters);

    /// The message of the status bar.
    QString statusText();

    /// Leaves a picture of the whole frame in the gallery.
    void photograph(const QString& name);

private:
    void sendMouse(QEvent::Type type, TPoint point, Qt::MouseButton button, Qt::KeyboardModifiers);

    std::unique_ptr<TMDI> frame_;
    Qt::MouseButtons held_;
};

} // namespace quimbel::plenor
