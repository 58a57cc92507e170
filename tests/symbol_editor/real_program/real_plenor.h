#pragma once

#include "support/symbol_editor/plenor_test.h"

#include <QProcess>
#include <QString>
#include <QToolButton>

namespace quimbel::plenor {

/// The real program on the test display, driven by the X server's mouse and keyboard. Where to
/// click is read from this process's own frame, laid out alike at the same size on the same file.
class RealPlenor : public PlenorTest {
protected:
    /// Zoom steps out from the whole symbol: room around it on every side.
    static constexpr int roomySteps = 3;

    void SetUp() override;
    ~RealPlenor() override;

    /// Starts the program on that file, and this process's frame beside it as its map.
    void start(const QString& path, int zoomSteps = roomySteps);

    /// A click on the frame's button of that command.
    void choose(Cmd command);
    /// A click in the middle of that control of the frame.
    void clickWidget(const QWidget* control);

    /// A click at that model point of the symbol, with the keys held ("ctrl", "shift").
    void clickModel(TPoint point, const QString& keys = {}, int button = 1);
    void rightClickModel(TPoint point) { clickModel(point, {}, 3); }
    void moveToModel(TPoint point);
    /// The left button pressed there, with the keys held until the release.
    void pressModel(TPoint point, const QString& keys = {});
    /// Whatever `pressModel` holds let go there.
    void releaseModel(TPoint point);
    /// Lets go of a button still held, as after Escape in the middle of a drag.
    void releaseHeld();
    /// A press at one model point and a release at the other, through a point half way.
    void dragModel(TPoint from, TPoint to, const QString& keys = {});

    void pressKeys(const QString& keys);
    /// Typed into the window that has the keyboard.
    static void typeText(const QString& text);

    /// `keys` to the program's next window holding that title, when one shows; again while it
    /// stays, as a box just shown may not take keys yet.
    bool answer(const QString& title, const QString& keys = "Return");
    /// Presses Return on the program's next box other than its frame and information window.
    bool acceptBox();
    /// Types the text into the box's focused field, then accepts the box.
    bool answerTyping(const QString& title, const QString& text);

    /// The window's caption marks an edit not yet saved.
    bool isModified();
    /// Ctrl+S, accepting the save checks' warnings, until the caption shows it saved.
    bool save();

    QString path_;
    QProcess program_;
    QString window_;

    /// Where that model point lies in the frame.
    QPoint pixelOf(TPoint point);

private:
    const QToolButton* buttonOf(Cmd command);
    void moveAt(QPoint pixel);
    void clickAt(QPoint pixel, const QString& keys = {}, int button = 1);
    /// The title of a box of the program shown beside its frame and information window, or
    /// nothing.
    QString otherBox();

    QString heldKeys_;
    bool held_ = false;
};

} // namespace quimbel::plenor
