#pragma once

#include "core/foundation/desktop/launch.h"
#include "support/foundation/private_display.h"

#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace quimbel::test {

/// Leaves a picture of the whole test display in the gallery, where ImageMagick is installed.
void photographDisplay(const QString& name);

/// Starts a real program of the suite in place of the desktop's launcher, on the test display,
/// and drives it there with the key presses and clicks that the X server delivers. The callers
/// offer a program only when it lies beside theirs: one is put there while this lives.
class RealProgram : public Launcher {
public:
    explicit RealProgram(QString program);
    ~RealProgram() override;

    bool start(const QString& program, const QStringList& arguments,
               const QString& folder) override;
    void stop();

    bool isRunning() const { return process_.state() != QProcess::NotRunning; }
    /// What it was started with.
    const QStringList& arguments() const { return arguments_; }
    /// Its first visible window whose title holds `title`, within a minute; empty when none.
    QString windowNamed(const QString& title) const;
    /// Waits until that window is no longer shown; false after a minute.
    static bool closed(const QString& window);
    /// The pointer, by points of the window.
    static void moveTo(const QString& window, QPoint point);
    static void click(const QString& window, QPoint point);
    /// With the left button held, in steps, as a hand would.
    static void drag(const QString& window, QPoint from, QPoint to);
    /// Through the X server's input, as a keyboard would: sent to a window, keys are not typed.
    static void press(const QString& window, const QString& keys);
    static void type(const QString& window, const QString& text);

private:
    QString program_;
    QString beside_;
    bool linked_;
    Launcher* previous_;
    QProcess process_;
    QStringList arguments_;
};

} // namespace quimbel::test
