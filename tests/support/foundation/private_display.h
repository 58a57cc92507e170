#pragma once

#include <QProcessEnvironment>
#include <QStringList>

#include <functional>

namespace quimbel::test {

/// How long a test waits for a program on its display to show or do something.
inline constexpr int displayPatienceMs = 60'000;

/// The X display on which tests start real programs: the one that QUIMBEL_TEST_DISPLAY names, or
/// else an X server of the test's own. Empty when none could start.
QString testDisplay();

/// Why the tests cannot drive real programs here, or nothing when they can.
QString whyNoRealPrograms();

/// This process's environment, for a Qt program to start on the test display.
QProcessEnvironment onTestDisplay();

/// Runs xdotool on the test display: its output trimmed, or nothing when it failed.
QString xdotool(const QStringList& arguments);

/// Polls until `done`; false when it never was, within the patience.
bool waitUntil(const std::function<bool()>& done, int patienceMs = displayPatienceMs);

/// The first visible window of that process whose title holds `name`, once it shows.
QString windowNamed(qint64 processId, const QString& name);

/// Focuses the window, as a user would by clicking on its title, then presses the keys: sent to
/// a window without focus, keys are not typed.
void pressKeys(const QString& window, const QString& keys);

} // namespace quimbel::test
