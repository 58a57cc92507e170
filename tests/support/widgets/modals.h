#pragma once

#include "core/foundation/interaction/messages.h"

#include <QString>

#include <functional>

// Says, before the action that opens them, what to do with the next modal windows, in their order.
// One that nobody expected fails the test and is closed; so does one expected that never comes.

class QWidget;

namespace quimbel::test {

class Ui;

/// A message box whose text holds `part`; "\r" and "\n" both stand for a line break.
void expectMessage(const QString& part, Answer answer = Answer::Ok, bool tick = false);

/// A dialog with that objectName (any, when empty). `drive` must close it, and may itself expect
/// the windows that it opens.
void expectDialog(const QString& name, std::function<void(Ui&)> drive);

/// A file or folder chooser; an empty path cancels it. A filter index chooses that kind of file.
void expectChooser(const QString& path, int filterIndex = -1);

/// The colour chooser, answered with a colour such as "#ff0000"; an empty one cancels it.
void expectColorChooser(const QString& colour);

/// A menu opened with exec(), in which that item is chosen; an empty text dismisses it.
void expectMenu(const QString& item);

/// For the rest of the test, a window that nobody expected goes to `answer`, then is closed.
void answerOtherModals(std::function<void(QWidget&)> answer);

/// The text of the last message box, with "\r" between its lines.
QString lastMessage();

/// Gives the tests the programs' look and watches their modal windows. Including this header is
/// enough to have it called.
bool registerWidgetEnvironment();
inline const bool widgetEnvironmentRegistered = registerWidgetEnvironment();

} // namespace quimbel::test
