#pragma once

#include <QObject>

#include <functional>

namespace quimbel {

/// Tells the editors that an action was cut short by an exception.
class FailureNotifier : public QObject {
    Q_OBJECT

signals:
    /// Sent before the message is shown: the moment to roll an unfinished edit back.
    void failed(const QString& message);
    /// Sent as well when the exception is a fault of the program's own logic (a
    /// `std::logic_error`) rather than of the user's input, the files or the machine.
    void faulted(const QString& message);
};

FailureNotifier& failureNotifier();

/// Shows the exception being handled as an error message. Call it from a `catch` block.
void reportCurrentException();

/// Runs an action; when it throws, reports that and returns false.
bool attempt(const std::function<void()>& action);

/// The action as a slot that lets no exception into Qt.
std::function<void()> guarded(std::function<void()> action);

} // namespace quimbel
